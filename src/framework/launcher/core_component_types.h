#pragma once
// Registers the framework's core components as template component types, so the launcher scene
// (JSON) can hold them with their fields:
//   {"type": "FrameworkDriver"}
//   {"type": "BaseComponent", "editorResourceMode": false}
//   {"type": "ProcedureComponent", "availableProcedureTypeNames": ["Ombrel.ProcedureLaunch", ...],
//    "entranceProcedureTypeName": "Ombrel.ProcedureLaunch"}
//   {"type": "EventComponent"}, "FsmComponent", "ObjectPoolComponent", "DataTableComponent",
//   "ConfigComponent", "LocalizationComponent", "SettingComponent", "WebRequestComponent"
// Call once at start-up (again is harmless).
namespace fw {

void RegisterCoreComponentTypes();

}  // namespace fw
