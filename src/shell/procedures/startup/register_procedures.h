#pragma once
// Registers the start-up procedures by full class name ("Ombrel.ProcedureLaunch", ...) and the
// component types of the loading screen and the agreement form.
namespace Ombrel {
void RegisterStartupProcedures();
}
