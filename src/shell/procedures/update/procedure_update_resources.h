#pragma once
// Updatable resource modes: downloads the resources of group "0" that are missing or stale, with
// their progress on a loading screen of its own, then the preload.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/event/game_event_args.h"
#include "framework/procedure/procedure_base.h"
#include "framework/resource/resource_types.h"

namespace eng {
class GameObject;
}

namespace Ombrel {

class UIUpdateResourceForm;

struct UpdateLengthData {
  UpdateLengthData(std::string name, int64_t totalZipLength)
      : Name(std::move(name)), TotalZipLength(totalZipLength) {}
  std::string Name;  // not changed after creation
  int64_t TotalZipLength = 0;
  int64_t Length = 0;
};

class ProcedureUpdateResources : public fw::ProcedureBase {
 public:
  bool m_UpdateResourcesComplete = false;
  int m_UpdateCount = 0;
  std::vector<UpdateLengthData> m_UpdateLengthData;
  UIUpdateResourceForm* m_UpdateResourceForm = nullptr;

  // Bytes downloaded over bytes to download, 0 when there is nothing to download yet.
  float Progress() const;

  void OnResourceUpdateStart(void* sender, fw::GameEventArgs& e);
  void OnResourceUpdateChanged(void* sender, fw::GameEventArgs& e);
  void OnResourceUpdateSuccess(void* sender, fw::GameEventArgs& e);
  void OnResourceUpdateFailure(void* sender, fw::GameEventArgs& e);
  void OnUpdateResourcesComplete(const fw::ResourceGroup& group, bool result);

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

 private:
  void StartUpdateResources(const std::string& groupName);
  void RefreshProgress();
  UpdateLengthData* Find(const std::string& name);
  eng::GameObject* m_UpdateResourceFormObject = nullptr;
};

}  // namespace Ombrel
