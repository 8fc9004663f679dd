# run_sim(NAME ARGS...): runs ${SIM} with ARGS, writing ${OUT}/NAME.json (read into `summary` in
# the caller's scope), NAME.events, NAME.log and NAME.err; a non-zero exit fails with the errors.
function(run_sim name)
  execute_process(COMMAND "${SIM}" ${ARGN} --json "${OUT}/${name}.json" --events "${OUT}/${name}.events"
                  RESULT_VARIABLE rc OUTPUT_FILE "${OUT}/${name}.log" ERROR_FILE "${OUT}/${name}.err")
  if(NOT rc EQUAL 0)
    file(READ "${OUT}/${name}.err" err)
    message(FATAL_ERROR "${name}: ombrel-sim exited with ${rc}: ${err}")
  endif()
  file(READ "${OUT}/${name}.json" summary)
  set(summary "${summary}" PARENT_SCOPE)
endfunction()
