// The monster's statuses: laying, ageing and ticks, removal, the stats rebuilt from them, the
// limits they set and their visuals.
#include <algorithm>

#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/battling_monster.h"
#include "battle/records/damage_context.h"
#include "battle/records/entity_data_monster.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Ombrel {

namespace {

// The four status visuals: skeleton name, its looping clip and the status look it stands for.
struct StatusVisual {
  const char* name;
  const char* clip;
  EnumPreferenceEffect preference;
};
constexpr StatusVisual kStatusVisuals[] = {
    {"freeze", "animation", EnumPreferenceEffect::Freeze},
    {"palsy", "animation", EnumPreferenceEffect::Palsy},
    {"stun", "effect", EnumPreferenceEffect::Stun},
    {"burn", "effect", EnumPreferenceEffect::Burn},
};

}  // namespace

void EntityMonsterLogicBase::InitBuffDic() { currentBuffDic.Clear(); }

// Rebuilt at every show. The actions hold raw pointers to this object's own children, and a visual
// whose child or skeleton is missing gets no actions and is skipped.
void EntityMonsterLogicBase::InitPreferenceEffect() {
  effectSkeletonList.clear();
  preferenceStart.clear();
  preferenceTrigger.clear();
  preferenceLast.clear();
  preferenceEnd.clear();
  const float gameSpeed = levelControl ? levelControl->levelBattlingData.gameSpeed : 1;
  for (const StatusVisual& visual : kStatusVisuals) {
    eng::GameObject* object = effects ? effects->gameObject().Find(visual.name) : nullptr;
    auto* skeleton = object ? object->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!skeleton) continue;
    effectSkeletonList.push_back(skeleton);
    // Taken once at the show: a later pause leaves the status visuals running.
    skeleton->timeScale = gameSpeed;
    // A monster hidden with a status on may come back with its visual still active, so each starts
    // switched off.
    object->SetActive(false);
    const char* clip = visual.clip;
    preferenceStart[visual.preference] = [skeleton, object, clip] {
      object->SetActive(true);
      if (eng::AnimationState* state = skeleton->animationState())
        state->SetAnimation(0, clip, true);
    };
    preferenceEnd[visual.preference] = [object] { object->SetActive(false); };
  }
}

// A look without an entry does nothing, so callers need not ask whether a status has a visual.
void EntityMonsterLogicBase::RunPreference(const PreferenceActions& actions,
                                           EnumPreferenceEffect preference) {
  auto it = actions.find(preference);
  if (it != actions.end() && it->second) it->second();
}

// Works on the animation state's scale, while ApplyGameSpeed sets the skeleton's, so a change of
// game speed does not thaw a stunned monster. An attack clip stopped this way fires no events
// until it runs again.
void EntityMonsterLogicBase::SetSkeletonFrozen(bool frozen) {
  if (eng::AnimationState* state = monsterSkeleton ? monsterSkeleton->animationState() : nullptr)
    state->timeScale = frozen ? 0 : 1;
}

void EntityMonsterLogicBase::AddBuff(const BuffPtr& buff) {
  if (!buff || !Available() || !entityDataMonster) return;
  if (BuffPtr carried = currentBuffDic.Find(buff->buffTag)) {
    // A refresh: the carried status keeps its triggers, contexts, effects and tick phase.
    carried->duration = buff->duration;
    // The duration is replaced, not added: 1 second left refreshed with 3 gives 3. At the stack
    // limit only that happens, and the stats need no rebuild.
    if (carried->overlayCount < carried->overlayLimit) {
      carried->Overlay(buff->overlayCount);
      if (carried->ChangesStats()) UpdateBuffEffects();
    }
  } else {
    currentBuffDic.Add(buff);
    if (buff->ChangesStats()) UpdateBuffEffects();
  }
  // Runs for a refresh too, which starts the visual's clip over.
  RunPreference(preferenceStart, buff->buffPreference);
  if (IsInMoveLimitBuff()) SetSkeletonFrozen(true);
}

// Works by tag: whatever status carries that tag is removed, even if another object was passed in.
// The table must lose it before UpdateBuffEffects, which rebuilds the stats from what is left.
void EntityMonsterLogicBase::RemoveBuff(const BuffPtr& buff) {
  if (!buff || !currentBuffDic.Remove(buff->buffTag)) return;
  if (buff->ChangesStats()) UpdateBuffEffects();
  RunPreference(preferenceEnd, buff->buffPreference);
  // Another limiting status may remain: when a stun ends during a freeze, the skeleton stays
  // stopped.
  if (!IsInMoveLimitBuff()) SetSkeletonFrozen(false);
}

void EntityMonsterLogicBase::UpdateBuff(float deltaTime) {
  std::vector<BuffPtr> expired;
  for (const BuffPtr& buff : currentBuffDic.Snapshot()) {
    // A tick may have killed the monster and hidden it: the rest of the pass has no monster.
    if (!Available() || !entityDataMonster) return;
    if (buff->hasTimeLimit) {
      buff->duration -= deltaTime;
      // Removal waits until the pass is over, so a tick due in the same frame as the expiry still
      // runs. With 0.1 seconds left on both timers, a step of 0.1 ticks and then removes.
      if (buff->duration <= 0) expired.push_back(buff);
    }
    if (buff->buffTriggerType == BuffTriggerType::Interval && buff->intervalTriggerTime > 0) {
      buff->currentTriggerTime -= deltaTime;
      if (buff->currentTriggerTime <= 0) {
        // Set back to the full interval, so one pass gives at most one tick however long the step
        // was.
        buff->currentTriggerTime = buff->intervalTriggerTime;
        TriggerBuff(buff);
      }
    }
    RunPreference(preferenceLast, buff->buffPreference);
  }
  // Repeats the test of the loop for the last status, whose tick no further round would check.
  if (!Available() || !entityDataMonster) return;
  for (const BuffPtr& buff : expired) RemoveBuff(buff);
}

void EntityMonsterLogicBase::TriggerBuff(const BuffPtr& buff) {
  if (buff->monsterTrigger) buff->monsterTrigger(levelControl, this, buff->triggerDamageContext);
  RunPreference(preferenceTrigger, buff->buffPreference);
}

// Effects are not undone one by one: a copy at base rates takes the effects of all statuses still
// carried and then replaces the record. The health left is a field of the monster and is not
// touched.
void EntityMonsterLogicBase::UpdateBuffEffects() {
  if (!entityDataMonster || !entityDataMonster->BattlingMonster) return;
  auto copy = std::make_shared<BattlingMonster>(
      BattlingMonster::CopyWithBaseRates(*entityDataMonster->BattlingMonster));
  std::vector<std::pair<EnumEffectType, std::vector<EffectValueInfo>>> groups;  // first-seen order
  for (const BuffPtr& buff : currentBuffDic.Items()) {
    for (const EffectValueInfo& effect : buff->buffEffectList) {
      // Effects of one type are gathered from all statuses and merged once: value 0.1 stacked
      // twice and value 0.2 stacked once form one group holding 0.2 and 0.2.
      auto group = std::find_if(groups.begin(), groups.end(),
                                [&](const auto& g) { return g.first == effect.effectType; });
      // Inserting may move the vector's storage, so the iterator is taken anew from insert.
      if (group == groups.end()) group = groups.insert(groups.end(), {effect.effectType, {}});
      group->second.emplace_back(effect.effectType, effect.value * BIorF(buff->overlayCount),
                                 effect.calculateType);
    }
  }
  for (const auto& [type, group] : groups)
    copy->SetEffectValue(BattlingMonster::MergeEffectValueInfo(type, group));
  entityDataMonster->BattlingMonster = copy;
}

bool EntityMonsterLogicBase::CanHitBuffTrigger(const BuffPtr&,
                                               const DamageContext& damageContext) const {
  // Damage tagged HitTrigger sets off no hit statuses, which keeps a trigger dealing such damage
  // from calling itself without end.
  return !damageContext.HasTag(DamageTag::HitTrigger);
}

// Each kind appears once, in the order first met, however many statuses share it.
std::vector<BuffClassification> EntityMonsterLogicBase::GetBuffClassifications() const {
  std::vector<BuffClassification> kinds;
  for (const BuffPtr& buff : currentBuffDic.Items())
    for (BuffClassification kind : buff->buffClassifications)
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
  return kinds;
}

void EntityMonsterLogicBase::RemoveBuffByClassification(BuffClassification buffClassification) {
  // RemoveBuff changes the table, so the loop needs a snapshot.
  for (const BuffPtr& buff : currentBuffDic.Snapshot())
    if (buff->HasClassification(buffClassification)) RemoveBuff(buff);
}

// One limiting status is enough, and an empty table gives false. Walking, striking and the frozen
// skeleton all depend on this answer.
bool EntityMonsterLogicBase::IsInMoveLimitBuff() const {
  return std::any_of(currentBuffDic.Items().begin(), currentBuffDic.Items().end(),
                     [](const BuffPtr& buff) { return buff->IsMoveLimit(); });
}

}  // namespace Ombrel
