# Runs ombrel-probe (PROBE) through start-up and every form that opens by id (forms.probe):
# each must open with the widgets its table entry names (a missing or mistyped one is logged as
# an error), leave a tree and a shot, and close again, with no error in the log.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND "${PROBE}" --data-dir "${OUT}/data" --script "${SOURCE_DIR}/forms.probe" --shots "${OUT}/shots"
          --status "${OUT}/status.json" --log "${OUT}/forms.log" --screen 750x1560 --no-render
  RESULT_VARIABLE rc)
file(READ "${OUT}/forms.log" log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ombrel-probe exited with ${rc}\n${log}")
endif()
file(READ "${OUT}/status.json" status)
string(JSON result GET "${status}" result)
string(JSON errors GET "${status}" log error)
if(NOT result STREQUAL "ok" OR NOT errors EQUAL 0)
  message(FATAL_ERROR "unexpected status ${status}\n${log}")
endif()
set(ids 101 103 104 105 106 107 108 109 110 111 112 113 114 115)
set(names UIMainForm UIBattlePrepareForm UIBattlingForm UISettingForm UICaptainForm UIArmyForm UIMonsterInfoForm
  UICaptainDetailInfoForm UIArmyDetailInfoForm UIBattleSelectBuffForm UIBattleGainedBuffForm UISettlementForm
  UIBattlePauseForm UIGuideForm)
foreach(id name IN ZIP_LISTS ids names)
  if(NOT EXISTS "${OUT}/shots/form_${id}.png")
    message(FATAL_ERROR "form ${id}: no shot")
  endif()
  file(READ "${OUT}/shots/form_${id}.json" tree)
  string(FIND "${tree}" "UI/UIForms/${name}.json" at)
  string(FIND "${tree}" "\"${name}\"" root)
  if(root EQUAL -1)
    message(FATAL_ERROR "form ${id}: ${name} is not in the live tree")
  endif()
  string(JSON problems GET "${tree}" widgetTable)
  if(NOT problems STREQUAL "[]")
    message(FATAL_ERROR "form ${id}: widget table problems ${problems}")
  endif()
endforeach()
# Every form closed again: none of them is left open.
string(JSON open_forms GET "${status}" forms)
foreach(name IN LISTS names)
  string(FIND "${open_forms}" "${name}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${name} is still open at the end: ${open_forms}")
  endif()
endforeach()
