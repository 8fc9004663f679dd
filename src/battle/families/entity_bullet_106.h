#pragma once
// The electric grenade: a point shot lobbed to the aim point. At its impact it strikes one
// monster standing right there, then bursts into an electric splash that paralyses the monsters
// around. With the family's buffs it also breaks the struck monster's ice into shards, adds a
// second splash, a ring of electric particles, a larger blast with an electric field that slows
// what stands in it, and flies on to another monster whenever its strike kills.
#include <vector>

#include "battle/projectiles/entity_hit_point_ballistic_logic_base.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

class EntityMonsterLogicBase;

class EntityBullet106 : public EntityHitPointBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet106"; }

  // Monsters whose hit point lies this close to the impact may take the direct strike.
  static constexpr float kStrikeReach = 0.1f;

  bool HitTrigger(eng::Vec2 hitPos) override;

  // The splash's step for each monster it damaged: the paralysis.
  static void SputteringHitTrigger(eng::Vec2 hitPos, LevelControl* levelControl,
                                   EntityMonsterLogicBase* hitMonster,
                                   const DamageContextPtr& damageContext);
  // The electric field's step for each monster a tick damaged: its slow.
  static void MatrixHitTrigger(eng::Vec2 hitPos, LevelControl* levelControl,
                               EntityMonsterLogicBase* hitMonster,
                               const DamageContextPtr& damageContext);
  // The splash's clip: "animation", once.
  static void Boom106SkeletonController(eng::SkeletonAnimation* skeleton);

  // The family's larger electric blast at pos: a copy of damage at the set's blast rate within
  // its blast area (the laser gun lays it too, with the family's standard damage).
  static void CreateElectricBoom(LevelControl* levelControl, eng::Vec2 pos,
                                 const DamageContextPtr& damage);

  // The monsters of the battle whose hit point lies within kStrikeReach of pos, in table order.
  static std::vector<EntityMonsterLogicBase*> MonstersAtImpact(const LevelControl* levelControl,
                                                               eng::Vec2 pos);

 private:
  // The direct strike on one monster at the impact; true when it killed and the grenade was
  // re-aimed at another monster.
  bool Strike(const BallisticContextPtr& shot, eng::Vec2 hitPos);
  void BreakIce(const BallisticContext& shot, EntityMonsterLogicBase* monster);
  void Splash(const BallisticContext& shot, eng::Vec2 hitPos);
  void Particles(const BallisticContext& shot, eng::Vec2 hitPos);
  void LargerBoom(const BallisticContext& shot, eng::Vec2 hitPos);
};

}  // namespace Ombrel
