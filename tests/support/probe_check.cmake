# Helpers of the end-to-end checks (cmake -P scripts) that run ombrel-probe (PROBE) and read what it
# wrote.

# Runs the probe on a data folder with a script, its shots, status and log going where given, with
# any further options after them; fails (with the status and the log) unless it ran to its end
# with no error and no warning in the log. STATUS is set to the status's text.
function(probe_run data script shots status log)
  execute_process(
    COMMAND "${PROBE}" --data-dir "${data}" --script "${script}" --shots "${shots}"
            --status "${status}" --log "${log}" ${ARGN}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  file(READ "${status}" text)
  string(JSON result GET "${text}" result)
  string(JSON errors GET "${text}" log error)
  string(JSON warnings GET "${text}" log warning)
  if(NOT rc EQUAL 0 OR NOT result STREQUAL "ok" OR NOT errors EQUAL 0 OR NOT warnings EQUAL 0)
    file(READ "${log}" lines)
    message(FATAL_ERROR "${script}: ombrel-probe exited with ${rc}, status ${text}\n${lines}")
  endif()
  set(STATUS "${text}" PARENT_SCOPE)
endfunction()

# The form table ids of the forms a status lists as open, in its order.
function(probe_form_ids status out)
  string(JSON n LENGTH "${status}" forms)
  set(ids "")
  if(n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON id GET "${status}" forms ${i} formId)
      list(APPEND ids ${id})
    endforeach()
  endif()
  set(${out} "${ids}" PARENT_SCOPE)
endfunction()
