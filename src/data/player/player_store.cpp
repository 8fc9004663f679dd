/*
 * Links the player store class to the name it is created by.
 */
#include "data/player/player_store.h"

#include "data/player/data_player.h"
#include "framework/core/class_registry.h"

namespace Ombrel::Data {

void RegisterPlayerStore() { fw::ClassRegistry::Register<DataPlayer>("Ombrel.Data.DataPlayer"); }

}  // namespace Ombrel::Data
