# Runs ombrel-probe (PROBE) through a new player's first two sessions at one screen size (SCREEN,
# WxH) on a fresh data folder under OUT, frames drawn only for the shots (--no-render): the first
# session (first_session.probe) from the agreement through the tutorial, stage 1 won and the
# captain's first node; the second (second_session.probe) through the army's first upgrade to
# stage 2. Fails on an error or warning in the log, on a tutorial finger the script expects and does
# not find, and on a save that does not hold the progress after each session.
cmake_policy(SET CMP0057 NEW)
include("${CMAKE_CURRENT_LIST_DIR}/../../../support/probe_check.cmake")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/data")

function(run_session name)
  probe_run("${OUT}/data" "${SOURCE_DIR}/${name}.probe" "${OUT}/${name}" "${OUT}/${name}.json"
            "${OUT}/${name}.log" --screen ${SCREEN} --seed ${SEED} --no-render)
  set(STATUS "${STATUS}" PARENT_SCOPE)
endfunction()

# The save's value at the keys under userData, or FAIL with what is missing.
function(save_value out)
  file(READ "${OUT}/data/player.es3" save)
  string(JSON value ERROR_VARIABLE bad GET "${save}" userData ${ARGN})
  if(bad)
    message(FATAL_ERROR "the save has no ${ARGN}: ${bad}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(expect_save expected)
  save_value(value ${ARGN})
  if(NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "${WHEN}: the save holds ${value} at ${ARGN}, not ${expected}")
  endif()
endfunction()

run_session(first_session)
set(WHEN "after the first session")
foreach(step Battle FocusFire CaptainSkillLevelUp)
  expect_save(ON GuideInfo ${step})
endforeach()
expect_save(OFF GuideInfo EquipLevelUp)
expect_save(2 currentHighestStage)
expect_save(ON captainSkillDic 102)
expect_save(1 currentEquipInfoDic 101 level)
save_value(after_first rewardItemDataDic Coin)
if(after_first LESS_EQUAL 0)
  message(FATAL_ERROR "${WHEN}: the save holds ${after_first} gold")
endif()

run_session(second_session)
set(WHEN "after the second session")
expect_save(ON GuideInfo EquipLevelUp)
expect_save(2 currentHighestStage)
expect_save(ON captainSkillDic 102)
expect_save(2 currentEquipInfoDic 101 level)
save_value(after_second rewardItemDataDic Coin)
if(NOT after_second LESS after_first)
  message(FATAL_ERROR "${WHEN}: the upgrade spent nothing (${after_first} gold, then ${after_second})")
endif()
# Stage 2 under way: the battle display is open, and the train's head fights with the captain's
# power that the unlocked node raised.
probe_form_ids("${STATUS}" ids)
if(NOT 104 IN_LIST ids)
  message(FATAL_ERROR "${WHEN}: no battle display open, the forms are ${ids}")
endif()
string(JSON head GET "${STATUS}" train 0 equipId)
string(JSON base GET "${STATUS}" train 0 attackBase)
string(JSON rate GET "${STATUS}" train 0 attackRate)
if(NOT head EQUAL 100 OR NOT base GREATER 10 OR NOT rate GREATER 1)
  message(FATAL_ERROR "${WHEN}: the head (${head}) fights with attack ${base} x ${rate}, not the captain's raised power")
endif()
