/*
 * Lists the columns of a unit row in one macro call and adds no derived data.
 */
#pragma once
// Row of the table "Unit": one unit. In text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRUnit final : public DataRow<DRUnit> {
 public:
  // Also forms the registered class name and the key FindRowClass compares, so it must equal the
  // part of the table name before the underscore.
  static constexpr std::string_view kTableName = "Unit";
  static constexpr int kSkippedTextCell = 2;

  // On/off style columns such as IsBallistic and IsRotating are declared Int here, not Bool as in
  // DRSoundGroup.
  OMBREL_DATA_ROW(DRUnit, (Text, Name), (Text, NameKey), (Text, SpriteName), (Text, SkeletonName),
                  (Int, Type), (Int, IsBallistic), (Int, BallisticEntityId), (Int, IgnoreGravity),
                  (Int, Speed), (Int, IsRotating), (Int, RotationSpeed), (Int, ExplodeOnHit),
                  (Float, ImpactExplosionRadius), (Float, ImpactExplosionDamageMulti),
                  (Float, MoveSpeed), (Float, Damage), (Int, Hp), (Float, AttackRange),
                  (Float, AttackDuration), (Int, HasLoopedAttack), (Int, AttackSfx), (Int, HitSfx),
                  (Text, HitEffect), (Int, HitPosition), (Int, SFXForward), (Float, ModelHeight))
};

}  // namespace Ombrel
