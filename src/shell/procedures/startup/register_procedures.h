#pragma once
// Registers the start-up procedures by full class name ("Ombrel.ProcedureLaunch", ...).
namespace Ombrel {
void RegisterStartupProcedures();
}
