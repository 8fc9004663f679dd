# Runs ombrel-sim (SIM) on stage 1 with seed 42 and the weighted picker to its settlement: the
# buffs start with 10000 and every identity of the summary holds; a second run gives the same
# event hash; a quit at 100 s loses with the first coin's gold only.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

function(run_sim name)
  execute_process(COMMAND "${SIM}" --stage 1 --seed 42 --picker weighted --max-seconds 900 --json "${OUT}/${name}.json"
                          --events "${OUT}/${name}.events" ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_FILE "${OUT}/${name}.log" ERROR_FILE "${OUT}/${name}.err")
  if(NOT rc EQUAL 0)
    file(READ "${OUT}/${name}.err" err)
    message(FATAL_ERROR "${name}: ombrel-sim exited with ${rc}: ${err}")
  endif()
  file(READ "${OUT}/${name}.json" summary)
  set(summary "${summary}" PARENT_SCOPE)
endfunction()

run_sim(first)
string(JSON result GET "${summary}" result)
string(JSON holds GET "${summary}" identitiesHold)
string(JSON firstBuff GET "${summary}" battle SelectedBuffList 0)
if(NOT (result STREQUAL "won" OR result STREQUAL "lost") OR NOT holds STREQUAL "ON" OR NOT firstBuff EQUAL 10000)
  message(FATAL_ERROR "unexpected battle (result ${result}, identities ${holds}, first buff ${firstBuff}): ${summary}")
endif()
string(JSON hash1 GET "${summary}" eventHash)
run_sim(second)
string(JSON hash2 GET "${summary}" eventHash)
if(NOT hash1 STREQUAL hash2)
  message(FATAL_ERROR "two runs gave the hashes ${hash1} and ${hash2}")
endif()

run_sim(quit --scenario "${SOURCE_DIR}/quit_100s.scenario")
string(JSON result GET "${summary}" result)
string(JSON gold GET "${summary}" battle GainedCoinNum)
string(JSON coin0 GET "${summary}" battle coins 0 gold)
string(JSON coins LENGTH "${summary}" battle coins)
string(JSON holds GET "${summary}" identitiesHold)
if(NOT result STREQUAL "lost" OR NOT coins EQUAL 1 OR NOT gold EQUAL coin0 OR NOT holds STREQUAL "ON")
  message(FATAL_ERROR "the quit at 100 s gave ${result} with ${gold} gold from ${coins} coins: ${summary}")
endif()
