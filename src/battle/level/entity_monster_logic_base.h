#pragma once
// A monster of the battle, as the train's units and shots see it: where it is hit, its circle,
// and the damage it takes. (The monster's own behaviour comes with the monsters.)
#include "battle/level/entity_logic_with_level_control.h"
#include "battle/records/battle_record_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "shell/framework/entity/pause.h"

namespace Ombrel {

class EntityMonsterLogicBase : public EntityLogicWithLevelControl, public IPause {
 public:
  std::string_view TypeName() const override { return "EntityMonsterLogicBase"; }

  eng::CircleCollider2D* monsterCollider = nullptr;  // the body circle, tagged "Monster"
  eng::Transform* beHitPoint = nullptr;              // where blasts measure and numbers rise

  void OnInit(void* userData) override {
    EntityLogicWithLevelControl::OnInit(userData);
    monsterCollider = gameObject().GetComponent<eng::CircleCollider2D>();
    eng::GameObject* point = gameObject().Find("base_monster/be_hit_point");
    beHitPoint = point ? &point->transform() : nullptr;
  }

  // A hit: the damage context's damage taken from the monster's health.
  virtual void ReceiveDamage(const DamageContextPtr& damageContext) { (void)damageContext; }
  // The float part of the health left (the shots tally the damage they deal from it).
  virtual float HealthValue() const { return 0; }
  eng::Vec2 HitPointPosition() const { return beHitPoint ? beHitPoint->position() : transform().position(); }
  float ColliderRadius() const { return monsterCollider ? monsterCollider->radius() : 0; }

  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  void ApplyGameSpeed() override {}

 private:
  bool isPause_ = false;
};

}  // namespace Ombrel
