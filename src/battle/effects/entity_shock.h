#pragma once
// An electric arc between two monsters: turned from its template's tail-to-head line onto the
// record's vector (never stretched), played once; at its end the record's trigger runs and the
// arc is hidden. It deals no damage itself.
#include "battle/effects/effect_logic_shared.h"

namespace eng {
class Transform;
}

namespace Ombrel {

class EntityDataShock;

class EntityShock : public EffectLogicShared {
 public:
  std::string_view TypeName() const override { return "EntityShock"; }

  EntityDataShock* entityDataShock = nullptr;
  eng::SkeletonAnimation* shockSkeleton = nullptr;
  eng::Transform* headPoint = nullptr;
  eng::Transform* tailPoint = nullptr;

  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnShockSkeletonComplete(eng::TrackEntry& entry);
};

}  // namespace Ombrel
