# Runs ombrel-sim (SIM) on stage 1 with grants.scenario for 3 s, for a fresh player and with the
# save of every family unlocked at its top level: a grant takes only what the buff pool holds at
# that moment (the family unlocked at the buff's level, its prerequisites gained), and a refused
# one is counted, never picked.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

include("${SOURCE_DIR}/sim_run.cmake")

function(check_grants name refusedWanted picksWanted)
  run_sim(${name} --stage 1 --seed 1 --picker none --max-seconds 3
          --scenario "${SOURCE_DIR}/grants.scenario" ${ARGN})
  string(JSON refused GET "${summary}" grantsRefused)
  string(JSON count LENGTH "${summary}" battle picks)
  set(picks "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON id GET "${summary}" battle picks ${i})
      list(APPEND picks "${id}")
    endforeach()
  endif()
  if(NOT refused EQUAL refusedWanted OR NOT picks STREQUAL picksWanted)
    message(FATAL_ERROR "${name}: ${refused} grants refused (wanted ${refusedWanted}), picks "
                        "'${picks}' (wanted '${picksWanted}'): ${summary}")
  endif()
endfunction()

check_grants(fresh 4 "10000;10100")
check_grants(families 1 "10000;10100;10107;10111;10200"
             --save "${SOURCE_DIR}/saves/families_unlocked.json")
