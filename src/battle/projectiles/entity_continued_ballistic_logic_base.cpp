/*
 * Runs a shot that lasts for a set time and hits the same monster repeatedly at intervals. Each
 * update counts down the monsters' waits, moves the shot and then its remaining life; contacts go
 * through TryHit to BulletHit, which starts a new wait. When life runs out, the firing unit is
 * told first and the shot hidden after. Callbacks, movement and kills can end the show midway, so
 * liveness is tested again after them.
 */
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"

#include <vector>

#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/projectiles/entity_public_ballistic_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "engine/core/transform.h"

namespace Ombrel {

void EntityContinuedBallisticLogicBase::OnShow(void* userData) {
  dicHitMonsters.clear();
  duration = 0;
  sourceUnit_ = {};
  if (!ShowRecord(userData)) return;
  const auto& record = *Record();
  EntityUnitLogicBase* source = record.BallisticContext->SourceUnit;
  // A source that is not available leaves the handle empty, and SourceUnit() then returns null for
  // the whole show.
  if (source && source->Available()) sourceUnit_ = ShownHandle<EntityUnitLogicBase>(source);
  if (record.OnShowSuccess) record.OnShowSuccess(this);
  // Tested before the record is read again, since hiding releases it.
  if (!Record() || hidden()) return;  // the callback hid it
  ApplyGameSpeed();
  duration = record.BallisticContext->Duration;
  transform().SetLocalPosition(record.Position());
}

// Drops the unit without calling CurrentBulletOver; that call comes from ReleaseSourceUnit alone.
void EntityContinuedBallisticLogicBase::OnHide(bool isShutdown, void* userData) {
  sourceUnit_ = {};
  BallisticLogicShared::OnHide(isShutdown, userData);
}

void EntityContinuedBallisticLogicBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  BallisticLogicShared::OnUpdate(elapseSeconds, realElapseSeconds);
  if (IsPause() || !Record() || hidden()) return;
  // Each step below may hide this shot (and the pooled object may then show another): compare
  // the show serial before going on.
  const int show = Id();
  const auto stillThisShow = [this, show] { return Record() && !hidden() && Id() == show; };
  float dt = BattleDelta(elapseSeconds);
  UpdateHitMonsters(dt);
  UpdateBulletPosAndRot(dt);
  if (!stillThisShow()) return;
  duration -= dt;
  if (duration > 0) return;
  // Must come before HideSelf, because SourceUnit() needs the context that hiding drops. The
  // unit's reaction may hide the shot itself, hence the test that follows.
  ReleaseSourceUnit();
  if (stillThisShow()) HideSelf();
}

EntityUnitLogicBase* EntityContinuedBallisticLogicBase::SourceUnit() const {
  const BallisticContext* context = Context();
  EntityUnitLogicBase* unit = sourceUnit_.Get();
  return context && unit && context->SourceUnit == unit && unit->Battling() ? unit : nullptr;
}

void EntityContinuedBallisticLogicBase::ReleaseSourceUnit() {
  // The unit is fetched before both links are cut, and told after, so a nested call finds no unit
  // and cannot tell it twice.
  EntityUnitLogicBase* unit = SourceUnit();
  if (BallisticContext* context = Context()) context->SourceUnit = nullptr;
  sourceUnit_ = {};
  if (unit && unit->IsCurrentBullet(Id())) unit->CurrentBulletOver();
}

// Works on a copy of the ids, so erasing cannot disturb the loop. With a wait of 0.5 and steps of
// 0.2, the entry goes in the third step; a wait of 0 still blocks further hits until the next
// update.
void EntityContinuedBallisticLogicBase::UpdateHitMonsters(float elapseSeconds) {
  std::vector<int> ids;
  ids.reserve(dicHitMonsters.size());
  for (const auto& [id, wait] : dicHitMonsters) ids.push_back(id);
  for (int id : ids) {
    auto it = dicHitMonsters.find(id);
    if (it == dicHitMonsters.end()) continue;
    it->second -= elapseSeconds;
    if (it->second <= 0) dicHitMonsters.erase(it);
  }
}

void EntityContinuedBallisticLogicBase::TryHit(eng::Collider2D& other) {
  if (!Record() || hidden()) return;
  EntityMonsterLogicBase* monster = MonsterOf(other);
  if (monster && !dicHitMonsters.count(monster->Id())) BulletHit(monster);
}

void EntityContinuedBallisticLogicBase::BulletHit(EntityMonsterLogicBase* hitMonster) {
  const BallisticContextPtr held = HeldContext();  // the family's trigger reads it after its kills
  BallisticContext* context = held.get();
  if (!context || IsIgnored(*context, hitMonster->Id())) return;
  // Written before the damage: afterwards the object may already be another show, whose map must
  // not get this entry. Ignored monsters get no wait.
  dicHitMonsters[hitMonster->Id()] = context->DamageInterval;
  if (hitMonster->Available() && DealDamage(hitMonster)) HitTrigger(hitMonster);
}

}  // namespace Ombrel
