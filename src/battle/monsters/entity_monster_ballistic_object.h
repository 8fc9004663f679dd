#pragma once
// A ranged monster's spit: it flies a parabola under gravity from its launch point to the point
// the target carriage stood on at launch, at a constant speed across, on battle time. Landing,
// it hurts the standing carriage nearest that point when the carriage's box lies within
// kLandingReach of it, with the damage context its monster made at launch (so a spit whose
// monster died meanwhile still lands).
#include "battle/level/entity_logic_with_level_control.h"
#include "engine/core/math.h"
#include "shell/framework/entity/pause.h"

namespace eng {
class Transform;
}

namespace Ombrel {

class EntityDataMonsterBallisticObject;

class EntityMonsterBallisticObject : public EntityLogicWithLevelControl, public IPause {
 public:
  std::string_view TypeName() const override { return "EntityMonsterBallisticObject"; }
  static constexpr float kGravity = -9.8f;
  // Below this |dx| the spit has no flight: it lands at its first update where it stands.
  static constexpr float kMinDx = 1e-5f;
  // World units between the landing point and a carriage's box that still count as a hit.
  static constexpr float kLandingReach = 0.5f;

  EntityDataMonsterBallisticObject* entityDataMonsterBallisticObject = nullptr;
  eng::Transform* bulletSkeleton = nullptr;
  eng::Transform* startPoint = nullptr;
  eng::Transform* endPoint = nullptr;
  bool hasHit = false;
  float velocityX = 0;
  float allFlyTime = 0;    // seconds
  float hasFlownTime = 0;  // seconds
  float g = kGravity;
  float velocityY0 = 0;
  float velocityY = 0;

  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  void ApplyGameSpeed() override;

  // The landing: the carriage hit (if any), then hidden.
  void BallisticObjectHit();

 private:
  bool isPause_ = false;
};

// Registers the monsters' logic classes under their names.
void RegisterMonsters();

}  // namespace Ombrel
