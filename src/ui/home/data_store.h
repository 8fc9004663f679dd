#pragma once
// A data store of the game's data component, or nothing before the data are there.
#include "base/data_module/data_component.h"
#include "shell/entry/game_entry.h"

namespace Ombrel {

template <class T>
T* DataStore() {
  return GameEntry::Data ? GameEntry::Data->GetData<T>() : nullptr;
}

}  // namespace Ombrel
