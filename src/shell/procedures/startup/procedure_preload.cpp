#include "shell/procedures/startup/procedure_preload.h"

#include "data/stores/data_base.h"
#include "shell/entry/game_entry.h"
#include "shell/framework/data_module/data_component.h"
#include "shell/procedures/startup/procedure_loading_scene.h"

namespace Ombrel {

void ProcedurePreload::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  preloaded = false;
  GameEntry::Data->PreLoadAllData();
}

void ProcedurePreload::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (preloaded) return;
  for (fw::data::Data* d : GameEntry::Data->GetAllData()) {
    auto* store = dynamic_cast<Data::DataBase*>(d);
    if (!store || !store->IsPreloadReady()) return;
  }
  preloaded = true;
  GameEntry::Data->LoadAllData();
  owner.SetData<int>("NextSceneId", 2);
  ChangeState<ProcedureLoadingScene>(owner);
}

}  // namespace Ombrel
