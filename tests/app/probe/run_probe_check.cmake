# Runs ombrel-probe (PROBE) with SCRIPT into OUT and checks its exit code, status and outputs.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND "${PROBE}" --data-dir "${OUT}/data" --script "${SCRIPT}" --shots "${OUT}/shots"
          --status "${OUT}/status.json" --log "${OUT}/log.txt" --screen 750x1560
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ombrel-probe exited with ${rc}")
endif()
file(READ "${OUT}/status.json" status)
string(JSON result GET "${status}" result)
string(JSON frames GET "${status}" frames)
string(JSON errors GET "${status}" log error)
if(NOT result STREQUAL "ok" OR frames LESS 30 OR NOT errors EQUAL 0)
  message(FATAL_ERROR "unexpected status: ${status}")
endif()
if(NOT EXISTS "${OUT}/shots/after_click.png" OR NOT EXISTS "${OUT}/shots/after_click.json")
  message(FATAL_ERROR "the probe wrote no shot or tree")
endif()
file(READ "${OUT}/log.txt" log)
if(NOT log MATCHES "clicked 1 times")
  message(FATAL_ERROR "the click did not reach the button: ${log}")
endif()
# A missing click target must fail the run.
file(WRITE "${OUT}/bad.probe" "click NoSuchWidget\n")
execute_process(COMMAND "${PROBE}" --data-dir "${OUT}/data" --script "${OUT}/bad.probe" RESULT_VARIABLE bad
                ERROR_VARIABLE bad_err)
if(bad EQUAL 0 OR NOT bad_err MATCHES "NoSuchWidget")
  message(FATAL_ERROR "a missing click target did not fail the probe (${bad}): ${bad_err}")
endif()
