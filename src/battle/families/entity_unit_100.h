#pragma once
// The captain's head unit (the assault rifle): each attack fires BulletCount volleys 0.1 s
// apart, each a small fan of straight bullets at the aim of the moment it fired; the head also
// turns its drill while the train moves. The volleys run as a tween sequence the unit owns, so a
// hidden unit drops the ones still pending.
#include "battle/level/entity_unit_logic_base.h"
#include "battle/records/enum_entity.h"

namespace Ombrel {

class EquipAttribute100;

class EntityUnit100 : public EntityUnitLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityUnit100"; }
  static constexpr float kVolleyInterval = 0.1f;  // seconds between an attack's volleys
  static constexpr float kAttackAnimationSpeed = 1.8f;

  eng::SkeletonAnimation* drillSkeleton = nullptr;

  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void CarriageStop() override;
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
  float GetRealizeAttackDuration() const override;
  float GetAttackSpeedRate() const override;

  // The fan of one volley: 0, then +10, -10 and +20 degrees for each extra direction.
  static std::vector<float> FanAngles(int bulletAreaCount);

 private:
  float ShootSpeedRate() const;
};

}  // namespace Ombrel
