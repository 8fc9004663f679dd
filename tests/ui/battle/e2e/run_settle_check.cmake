# Runs ombrel-probe (PROBE) through two battles of stage 1 at one screen size (SCREEN, WxH), each
# on a data folder seeded with stage1_save.json (100 gold): one quit from the pause form (lose.probe)
# and one played to its end (win.probe), frames drawn only for the shots (--no-render). Checks the
# status (no error or warning in the log, the home screen open again) and that the save holds the
# gold the settlement showed, and after the win the next stage.
cmake_policy(SET CMP0057 NEW)
include("${CMAKE_CURRENT_LIST_DIR}/../../../support/probe_check.cmake")
file(REMOVE_RECURSE "${OUT}")
set(START_GOLD 100)

function(run_battle name)
  file(MAKE_DIRECTORY "${OUT}/${name}/data")
  configure_file("${SOURCE_DIR}/stage1_save.json" "${OUT}/${name}/data/player.es3" COPYONLY)
  file(WRITE "${OUT}/${name}/data/settings.json" "{\"Agreement\": true}")
  probe_run("${OUT}/${name}/data" "${SOURCE_DIR}/${name}.probe" "${OUT}/${name}/shots"
            "${OUT}/${name}/status.json" "${OUT}/${name}/log.txt" --screen ${SCREEN} --seed ${SEED}
            --no-render)
  # Back home: the battle preparation form (103) is open again and the battle display gone.
  probe_form_ids("${STATUS}" ids)
  if(NOT 103 IN_LIST ids OR 104 IN_LIST ids OR 113 IN_LIST ids)
    message(FATAL_ERROR "${name}: after Home the open forms are ${ids}")
  endif()
  # The gold the settlement showed, and the save's balance.
  file(READ "${OUT}/${name}/shots/settlement.json" tree)
  if(NOT tree MATCHES "UISettlementForm/panel/gold_num_text\",[^}]*\"text\": \"([0-9]+)\"")
    message(FATAL_ERROR "${name}: the settlement shows no gold")
  endif()
  set(shown ${CMAKE_MATCH_1})
  file(READ "${OUT}/${name}/data/player.es3" save)
  string(JSON coins GET "${save}" userData rewardItemDataDic Coin)
  string(JSON stage GET "${save}" userData currentHighestStage)
  math(EXPR expected "${START_GOLD} + ${shown}")
  if(NOT coins EQUAL expected)
    message(FATAL_ERROR "${name}: the settlement showed ${shown} gold, the save holds ${coins} (from ${START_GOLD})")
  endif()
  set(SHOWN ${shown} PARENT_SCOPE)
  set(STAGE ${stage} PARENT_SCOPE)
endfunction()

run_battle(lose)
# A quit in the first minutes: gold of the coins taken so far, and still stage 1.
if(SHOWN EQUAL 0 OR NOT STAGE EQUAL 1)
  message(FATAL_ERROR "lose: ${SHOWN} gold shown, stage ${STAGE} saved")
endif()
run_battle(win)
if(NOT STAGE EQUAL 2)
  message(FATAL_ERROR "win: the save holds stage ${STAGE} after the win")
endif()
