#pragma once
// Registers the catalogue stores with the class registry under their full names
// ("Ombrel.Data.DataAssetsPath", ...), by which the data component creates them.
namespace Ombrel::Data {

void RegisterCatalogueStores();

}  // namespace Ombrel::Data
