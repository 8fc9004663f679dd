#pragma once
// A blast: deals all its damage at its show to every monster whose hit point lies within its
// radius, plays its explosion once and is hidden when that ends. A paused battle freezes the
// explosion, and so delays the hide, never the damage.
#include "battle/effects/effect_logic_shared.h"

namespace Ombrel {

class EntityDataBoom;

class EntityBoom : public EffectLogicShared {
 public:
  std::string_view TypeName() const override { return "EntityBoom"; }

  EntityDataBoom* entityDataBoom = nullptr;
  eng::SkeletonAnimation* boomSkeleton = nullptr;

  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnBoomSkeletonComplete(eng::TrackEntry& entry);
};

}  // namespace Ombrel
