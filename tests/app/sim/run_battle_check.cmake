# Runs ombrel-sim (SIM) on stage 1 with seed 42 and the weighted picker to its settlement: the
# buffs start with 10000 and every identity of the summary holds; a second run gives the same
# event hash; a quit at 100 s loses with the first coin's gold only.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

include("${SOURCE_DIR}/sim_run.cmake")

run_sim(first --stage 1 --seed 42 --picker weighted --max-seconds 900)
string(JSON result GET "${summary}" result)
string(JSON holds GET "${summary}" identitiesHold)
string(JSON firstBuff GET "${summary}" battle SelectedBuffList 0)
if(NOT (result STREQUAL "won" OR result STREQUAL "lost") OR NOT holds STREQUAL "ON" OR NOT firstBuff EQUAL 10000)
  message(FATAL_ERROR "unexpected battle (result ${result}, identities ${holds}, first buff ${firstBuff}): ${summary}")
endif()
string(JSON hash1 GET "${summary}" eventHash)
run_sim(second --stage 1 --seed 42 --picker weighted --max-seconds 900)
string(JSON hash2 GET "${summary}" eventHash)
if(NOT hash1 STREQUAL hash2)
  message(FATAL_ERROR "two runs gave the hashes ${hash1} and ${hash2}")
endif()

run_sim(quit --stage 1 --seed 42 --picker weighted --max-seconds 900 --scenario "${SOURCE_DIR}/quit_100s.scenario")
string(JSON result GET "${summary}" result)
string(JSON gold GET "${summary}" battle GainedCoinNum)
string(JSON coin0 GET "${summary}" battle coins 0 gold)
string(JSON coins LENGTH "${summary}" battle coins)
string(JSON holds GET "${summary}" identitiesHold)
if(NOT result STREQUAL "lost" OR NOT coins EQUAL 1 OR NOT gold EQUAL coin0 OR NOT holds STREQUAL "ON")
  message(FATAL_ERROR "the quit at 100 s gave ${result} with ${gold} gold from ${coins} coins: ${summary}")
endif()
