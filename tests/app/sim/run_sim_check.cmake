# Runs ombrel-sim (SIM) on stage 1 with seed 1 for 310 s with the waves off: a timeout with the four route marks at
# 73.79, 147.59, 221.38 and 295.17 s (within two frames) and the head still after the last; the
# same run again gives the same event hash; with a 5 s pause at 10 s every mark comes 5 s later;
# an unknown stage can not start. On the release build (WALL_LIMIT > 0) each run must take well
# under 10 s of wall time.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
set(TOLERANCE 0.034)  # two frames at 60 a second

include("${SOURCE_DIR}/sim_run.cmake")

function(check_marks summary offset)
  string(JSON result GET "${summary}" result)
  string(JSON still GET "${summary}" headStillAfterEnd)
  string(JSON wall GET "${summary}" wallSeconds)
  if(WALL_LIMIT GREATER 0 AND wall GREATER WALL_LIMIT)
    message(FATAL_ERROR "the run took ${wall} s of wall time (limit ${WALL_LIMIT} s)")
  endif()
  if(NOT result STREQUAL "timeout" OR NOT still STREQUAL "ON")
    message(FATAL_ERROR "unexpected run (result ${result}, head still ${still}, wall ${wall} s): ${summary}")
  endif()
  set(i 0)
  foreach(expected 73.79 147.59 221.38 295.17)
    string(JSON seconds GET "${summary}" marks ${i} seconds)
    math(EXPR i "${i} + 1")
    # CMake has no float arithmetic: compare in thousandths.
    math(EXPR want "${offset} * 1000")
    string(REPLACE "." ";" parts "${expected}")
    list(GET parts 0 whole)
    list(GET parts 1 frac)
    math(EXPR want "${want} + ${whole} * 1000 + ${frac} * 10")
    string(REGEX MATCH "^([0-9]+)\\.?([0-9]*)" _ "${seconds}")
    set(sw "${CMAKE_MATCH_1}")
    string(SUBSTRING "${CMAKE_MATCH_2}000" 0 3 sf)
    math(EXPR got "${sw} * 1000 + 1${sf} - 1000")
    math(EXPR diff "${got} - ${want}")
    if(diff LESS -34 OR diff GREATER 34)
      message(FATAL_ERROR "mark ${i} at ${seconds} s, expected ${expected} + ${offset}: ${summary}")
    endif()
  endforeach()
endfunction()

run_sim(first --stage 1 --seed 1 --max-seconds 310 --scenario "${SOURCE_DIR}/waves_off.scenario")
check_marks("${summary}" 0)
string(JSON hash1 GET "${summary}" eventHash)
run_sim(second --stage 1 --seed 1 --max-seconds 310 --scenario "${SOURCE_DIR}/waves_off.scenario")
string(JSON hash2 GET "${summary}" eventHash)
if(NOT hash1 STREQUAL hash2)
  message(FATAL_ERROR "two runs gave the hashes ${hash1} and ${hash2}")
endif()
run_sim(paused --stage 1 --seed 1 --max-seconds 310 --scenario "${SOURCE_DIR}/pause_5s.scenario")
check_marks("${summary}" 5)

execute_process(COMMAND "${SIM}" --stage 99999 --seed 1 --max-seconds 10 --json "${OUT}/refused.json"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "not in the level store")
  message(FATAL_ERROR "an unknown stage started (exit ${rc}): ${err}")
endif()
