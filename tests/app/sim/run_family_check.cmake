# Runs ombrel-sim (SIM) on one weapon family's scenario (families/FAMILY.scenario: stage 1, its
# carriage and buffs granted) with the save of every family unlocked at its top level: at 750x1560
# writing the scenario's shots to OUT/shots_750x1560, again at 750x1560 without shots, and at
# 1080x1920 writing them to OUT/shots_1080x1920 (the screen's shape moves the camera and with it
# the battle). Fails unless every run reaches the settlement, the family's hits killed monsters, no
# grant was refused, nothing was logged at error level, every shot was written, and the two runs at
# 750x1560 give the same event hash.
# SEED (default 1) and MAX_SECONDS (default 600) may be given.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
if(NOT DEFINED SEED)
  set(SEED 1)
endif()
if(NOT DEFINED MAX_SECONDS)
  set(MAX_SECONDS 600)
endif()
set(scenario "${SOURCE_DIR}/families/${FAMILY}.scenario")
if(NOT EXISTS "${scenario}")
  message(FATAL_ERROR "family ${FAMILY} has no scenario ${scenario}")
endif()
file(STRINGS "${scenario}" shotLines REGEX "^[ \t]*shot[ \t]+")
set(shots "")
foreach(line IN LISTS shotLines)
  string(REGEX REPLACE "^[ \t]*shot[ \t]+([^ \t#]+).*" "\\1" name "${line}")
  list(APPEND shots "${name}")
endforeach()

include("${SOURCE_DIR}/sim_run.cmake")

# check_family_run(NAME WxH [SHOTS]): one run at screen WxH, writing its shots with SHOTS; sets
# `hash`.
function(check_family_run name screen)
  set(shotArgs "")
  if(ARGN)
    set(shotArgs --shots "${OUT}/shots_${screen}")
  endif()
  run_sim(${name} --stage 1 --seed ${SEED} --picker none --max-seconds ${MAX_SECONDS}
          --save "${SOURCE_DIR}/saves/families_unlocked.json" --scenario "${scenario}"
          --screen ${screen} ${shotArgs})
  string(JSON result GET "${summary}" result)
  string(JSON refused GET "${summary}" grantsRefused)
  string(JSON errors GET "${summary}" log error)
  string(JSON fatals GET "${summary}" log fatal)
  string(JSON seconds GET "${summary}" battleSeconds)
  string(JSON wall GET "${summary}" wallSeconds)
  string(JSON kills ERROR_VARIABLE noKills GET "${summary}" battle damageByFamilyAndPath ${FAMILY} kills)
  if(noKills)
    set(kills 0)
  endif()
  message(STATUS "family ${FAMILY} at ${screen}: ${result} after ${seconds} s (${wall} s of wall time), "
                 "${kills} kills by the family")
  if(NOT (result STREQUAL "won" OR result STREQUAL "lost"))
    message(FATAL_ERROR "${name}: no settlement (${result}): ${summary}")
  endif()
  if(NOT kills GREATER 0 OR NOT refused EQUAL 0 OR NOT errors EQUAL 0 OR NOT fatals EQUAL 0)
    message(FATAL_ERROR "${name}: ${kills} kills by family ${FAMILY}, ${refused} grants refused, "
                        "${errors} errors and ${fatals} fatal errors logged: ${summary}")
  endif()
  foreach(shot IN LISTS shots)
    if(NOT ARGN)
      break()
    endif()
    if(NOT EXISTS "${OUT}/shots_${screen}/${shot}.png")
      message(FATAL_ERROR "${name}: the shot ${shot} was not written to ${OUT}/shots_${screen}")
    endif()
  endforeach()
  string(JSON hash GET "${summary}" eventHash)
  set(hash "${hash}" PARENT_SCOPE)
endfunction()

check_family_run(first 750x1560 SHOTS)
set(hash1 "${hash}")
check_family_run(second 750x1560)
if(NOT hash1 STREQUAL hash)
  message(FATAL_ERROR "two runs at 750x1560 gave the hashes ${hash1} and ${hash}")
endif()
message(STATUS "family ${FAMILY}: event hash ${hash} at 750x1560")
check_family_run(wide 1080x1920 SHOTS)
message(STATUS "family ${FAMILY}: event hash ${hash} at 1080x1920")
