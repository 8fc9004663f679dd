#pragma once
// The battle's shared names: the controller and entity logics that records point at (declared
// here, defined in the rooms above), the shared records' owning handles and the callback shapes
// that spawn records and statuses carry.
//
// Records that several battle objects hold at once (a damage context shared by a blast and its
// trigger, a unit's stats read by the unit and its shots) are held through shared handles: each
// holder keeps what it refers to alive, and a record never owns what it points at.
#include <functional>
#include <memory>

#include "engine/core/math.h"

namespace eng {
class SkeletonAnimation;
}

namespace Ombrel {

class LevelControl;
class EntityLogicEx;
class EntityUnitLogicBase;
class EntityMonsterLogicBase;
class EntityMapCoin;

class DamageContext;
class BallisticContext;
class BattlingUnit;
class BattlingMonster;
struct MonsterBallisticData;

using DamageContextPtr = std::shared_ptr<DamageContext>;
using BallisticContextPtr = std::shared_ptr<BallisticContext>;
using BattlingUnitPtr = std::shared_ptr<BattlingUnit>;
using BattlingMonsterPtr = std::shared_ptr<BattlingMonster>;
using MonsterBallisticDataPtr = std::shared_ptr<MonsterBallisticData>;

// Run for each monster an area hit reaches: (centre, controller, monster, damage context).
using AreaHitTrigger =
    std::function<void(eng::Vec2, LevelControl*, EntityMonsterLogicBase*, const DamageContextPtr&)>;
// Run when a trap ends: (centre, controller, damage context).
using AreaHideTrigger = std::function<void(eng::Vec2, LevelControl*, const DamageContextPtr&)>;
// Run on a monster by its statuses (ticks, hits, death): (controller, monster, damage context).
using MonsterDamageTrigger =
    std::function<void(LevelControl*, EntityMonsterLogicBase*, const DamageContextPtr&)>;
// Receives a blast's or trap's skeleton once it exists, to start its animation.
using SkeletonController = std::function<void(eng::SkeletonAnimation*)>;

}  // namespace Ombrel
