#pragma once
// One unit row. Speeds, the blast radius and the attack range are scaled to world units by 0.47.
#include <string>

#include "data/tables/dr_unit.h"

namespace Ombrel::Data {

class UnitData {
 public:
  static constexpr float kUnitFactor = 0.47f;

  explicit UnitData(const DRUnit* row) : dRUnit(row) {}

  int Id() const { return dRUnit->Id(); }
  const std::string& Name() const { return dRUnit->Name(); }
  // The localization package's text of the row's word id.
  std::string NameKey() const;
  const std::string& SpriteName() const { return dRUnit->SpriteName(); }
  const std::string& SkeletonName() const { return dRUnit->SkeletonName(); }
  int Type() const { return dRUnit->Type(); }
  int IsBallistic() const { return dRUnit->IsBallistic(); }
  int BallisticEntityId() const { return dRUnit->BallisticEntityId(); }
  int IgnoreGravity() const { return dRUnit->IgnoreGravity(); }
  int IsRotating() const { return dRUnit->IsRotating(); }
  int RotationSpeed() const { return dRUnit->RotationSpeed(); }
  int ExplodeOnHit() const { return dRUnit->ExplodeOnHit(); }
  float ImpactExplosionDamageMulti() const { return dRUnit->ImpactExplosionDamageMulti(); }
  float Damage() const { return dRUnit->Damage(); }
  int Hp() const { return dRUnit->Hp(); }
  float AttackDuration() const { return dRUnit->AttackDuration(); }
  int HasLoopedAttack() const { return dRUnit->HasLoopedAttack(); }
  int AttackSfx() const { return dRUnit->AttackSfx(); }
  int HitSfx() const { return dRUnit->HitSfx(); }
  const std::string& HitEffect() const { return dRUnit->HitEffect(); }
  int HitPosition() const { return dRUnit->HitPosition(); }
  int SFXForward() const { return dRUnit->SFXForward(); }
  float ModelHeight() const { return dRUnit->ModelHeight(); }

  float Speed() const { return static_cast<float>(dRUnit->Speed()) * kUnitFactor; }
  float ImpactExplosionRadius() const { return dRUnit->ImpactExplosionRadius() * kUnitFactor; }
  float MoveSpeed() const { return dRUnit->MoveSpeed() * kUnitFactor; }
  float AttackRange() const { return dRUnit->AttackRange() * kUnitFactor; }

  // Two lines: id, name, type, sprite and skeleton; then the scaled move speed and range,
  // damage, attack duration and hp.
  std::string ToString() const;

  const DRUnit* dRUnit;
};

}  // namespace Ombrel::Data
