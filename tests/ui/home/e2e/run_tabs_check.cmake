# Runs ombrel-probe (PROBE) through the army and captain tabs at one screen size (SCREEN, WxH) on a
# data folder seeded with tabs_save.json, then a battle, frames drawn only for the shots
# (--no-render); checks the status and the save: one weapon level (80 gold) and the root captain
# node (60 gold) bought, and the battle's train fighting with both.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/data")
string(REGEX MATCH "^([0-9]+)x" _ "${SCREEN}")
set(W ${CMAKE_MATCH_1})
# Script coordinates are screen pixels of the 750-wide layout, scaled with the screen's width.
foreach(pair "X;375" "Y1;600" "Y2;650" "Y3;700" "Y4;750")
  list(GET pair 0 key)
  list(GET pair 1 value)
  math(EXPR ${key} "${value} * ${W} / 750")
endforeach()
configure_file("${SOURCE_DIR}/tabs.probe.in" "${OUT}/tabs.probe" @ONLY)
configure_file("${SOURCE_DIR}/tabs_save.json" "${OUT}/data/player.es3" COPYONLY)
file(WRITE "${OUT}/data/settings.json" "{\"Agreement\": true}")
execute_process(
  COMMAND "${PROBE}" --data-dir "${OUT}/data" --script "${OUT}/tabs.probe" --shots "${OUT}/shots"
          --status "${OUT}/status.json" --log "${OUT}/log.txt" --screen ${SCREEN} --no-render
  RESULT_VARIABLE rc)
file(READ "${OUT}/status.json" status)
string(JSON result GET "${status}" result)
string(JSON errors GET "${status}" log error)
string(JSON warnings GET "${status}" log warning)
if(NOT rc EQUAL 0 OR NOT result STREQUAL "ok" OR NOT errors EQUAL 0 OR NOT warnings EQUAL 0)
  file(READ "${OUT}/log.txt" log)
  message(FATAL_ERROR "ombrel-probe exited with ${rc}, status ${status}\n${log}")
endif()
file(READ "${OUT}/data/player.es3" save)
string(JSON coins GET "${save}" userData rewardItemDataDic Coin)
string(JSON level GET "${save}" userData currentEquipInfoDic 101 level)
string(JSON root GET "${save}" userData captainSkillDic 102)
if(NOT coins EQUAL 4860 OR NOT level EQUAL 2 OR NOT root)
  message(FATAL_ERROR "the save holds ${coins} gold, level ${level} for 101, node 102 ${root}")
endif()
# The battle after them: a howitzer carriage at level 2 (attack 17, from 14 at level 1) and the
# head with the node's attack rate.
string(JSON units LENGTH "${status}" train)
math(EXPR last "${units} - 1")
set(howitzers "")
foreach(i RANGE ${last})
  string(JSON equip GET "${status}" train ${i} equipId)
  string(JSON attack GET "${status}" train ${i} attackBase)
  string(JSON rate GET "${status}" train ${i} attackRate)
  if(equip EQUAL 100 AND NOT rate GREATER 1)
    message(FATAL_ERROR "the head fights at attack rate ${rate}: the captain's node is not in it")
  elseif(equip EQUAL 101)
    list(APPEND howitzers ${attack})
  endif()
endforeach()
if(NOT howitzers OR NOT howitzers MATCHES "^17(\\.0*)?(;17(\\.0*)?)*$")
  message(FATAL_ERROR "the battle's howitzers fight with attack '${howitzers}', not level 2's 17")
endif()
