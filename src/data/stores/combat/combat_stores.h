#pragma once
// Registers the gameplay stores with the class registry under their full names
// ("Ombrel.Data.DataBuff", ...), by which the data component creates them.
namespace Ombrel::Data {

void RegisterCombatStores();

}  // namespace Ombrel::Data
