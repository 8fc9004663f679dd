# run_sim_json(NAME ARGS...): runs ${SIM} with ARGS, writing ${OUT}/NAME.json (read into `summary`
# in the caller's scope), NAME.log and NAME.err; a non-zero exit fails with the errors.
function(run_sim_json name)
  execute_process(COMMAND "${SIM}" ${ARGN} --json "${OUT}/${name}.json"
                  RESULT_VARIABLE rc OUTPUT_FILE "${OUT}/${name}.log" ERROR_FILE "${OUT}/${name}.err")
  if(NOT rc EQUAL 0)
    file(READ "${OUT}/${name}.err" err)
    message(FATAL_ERROR "${name}: ombrel-sim exited with ${rc}: ${err}")
  endif()
  file(READ "${OUT}/${name}.json" summary)
  set(summary "${summary}" PARENT_SCOPE)
endfunction()

# run_sim(NAME ARGS...): run_sim_json with the event log written to ${OUT}/NAME.events as well.
function(run_sim name)
  run_sim_json(${name} ${ARGN} --events "${OUT}/${name}.events")
  set(summary "${summary}" PARENT_SCOPE)
endfunction()
