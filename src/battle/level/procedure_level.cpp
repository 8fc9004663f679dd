#include "battle/level/procedure_level.h"

#include "data/player/data_player.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "base/data_module/data_component.h"

namespace Ombrel {

void ProcedureLevel::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  fw::Log::Info("Enter level procedure.");
}

void ProcedureLevel::OnLeave(fw::ProcedureOwner& owner, bool isShutdown) {
  if (isShutdown && GameEntry::Data && GameEntry::Data->HasData("Ombrel.Data.DataPlayer"))
    GameEntry::Data->GetData<Data::DataPlayer>()->SaveData();
  fw::ProcedureBase::OnLeave(owner, isShutdown);
}

void RegisterLevelProcedure() { fw::ClassRegistry::Register<ProcedureLevel>("Ombrel.ProcedureLevel"); }

}  // namespace Ombrel
