#pragma once
// Registers the player store with the class registry as "Ombrel.Data.DataPlayer", the name by
// which the data component creates it.
namespace Ombrel::Data {

void RegisterPlayerStore();

}  // namespace Ombrel::Data
