/*
 * Builds a status from its tag and answers questions about its kinds. Create looks the tag up in
 * one fixed table, the constructor derives the visual from the kinds found there, and the trigger
 * setters then attach what the status runs. Nothing here counts time down or runs a trigger; these
 * methods only store the state for that.
 */
#include "battle/statuses/buff.h"

#include <algorithm>
#include <utility>

#include "battle/records/damage_context.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {

// The order of the tests is the priority, not the order in the list: {Freeze, Burn} gives Burn.
// SlowDown and IceDamage alone give None.
EnumPreferenceEffect PreferenceOf(const std::vector<BuffClassification>& kinds) {
  auto has = [&kinds](BuffClassification k) {
    return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
  };
  if (has(BuffClassification::Burn)) return EnumPreferenceEffect::Burn;
  if (has(BuffClassification::Freeze)) return EnumPreferenceEffect::Freeze;
  if (has(BuffClassification::Stun)) return EnumPreferenceEffect::Stun;
  if (has(BuffClassification::Palsy)) return EnumPreferenceEffect::Palsy;
  return EnumPreferenceEffect::None;
}

}  // namespace

// The visual is worked out from the member, since the parameter has been moved from by then.
// Members initialise in declaration order, so buffPreference must stay declared after
// buffClassifications. A duration of 0 or less makes a status without a time limit.
Buff::Buff(BuffTag buffTag_, std::vector<BuffClassification> buffClassifications_,
           BuffTriggerType buffTriggerType_, std::vector<EffectValueInfo> effects, float duration_,
           int overlayLimit_)
    : buffTag(buffTag_),
      buffClassifications(std::move(buffClassifications_)),
      buffTriggerType(buffTriggerType_),
      hasTimeLimit(duration_ > 0),
      duration(duration_),
      overlayLimit(overlayLimit_),
      triggerDamageContext(std::make_shared<DamageContext>()),
      killedTriggerDamageContext(std::make_shared<DamageContext>()),
      hitTriggerDamageContext(std::make_shared<DamageContext>()),
      buffEffectList(std::move(effects)),
      buffPreference(PreferenceOf(buffClassifications)) {}

std::shared_ptr<Buff> Buff::Create(BuffTag buffTag, std::vector<EffectValueInfo> effects,
                                   float duration, int overlayLimit) {
  std::optional<BuffTagKind> kind = KindOfBuffTag(buffTag);
  if (!kind) {
    fw::Log::Error("A status of tag '{0}' is never laid; it is made without kinds.",
                   static_cast<int>(buffTag));
    // The fallback keeps Create from ever returning null; such a status can still change stats
    // through its effects, because its type is Forever.
    kind = BuffTagKind{{}, BuffTriggerType::Forever};
  }
  return std::make_shared<Buff>(buffTag, std::move(kind->classifications), kind->triggerType,
                                std::move(effects), duration, overlayLimit);
}

// With a limit of 3 and a count of 2, adding 2 gives 3; the surplus is dropped. The time left is
// not touched.
void Buff::Overlay(int overlayNum) {
  overlayCount = std::min(overlayCount + overlayNum, overlayLimit);
}

// Replaces any earlier trigger, and the context with it, even the empty one made by the
// constructor. Setting both times restarts the countdown at a full interval.
void Buff::SetIntervalTrigger(float interval, MonsterDamageTrigger trigger,
                              DamageContextPtr damageContext) {
  intervalTriggerTime = currentTriggerTime = interval;
  monsterTrigger = std::move(trigger);
  triggerDamageContext = std::move(damageContext);
}

void Buff::SetKilledTrigger(MonsterDamageTrigger trigger, DamageContextPtr damageContext) {
  monsterKilledTrigger = std::move(trigger);
  killedTriggerDamageContext = std::move(damageContext);
}

void Buff::SetHitTrigger(MonsterDamageTrigger trigger, DamageContextPtr damageContext) {
  hitTrigger = std::move(trigger);
  hitTriggerDamageContext = std::move(damageContext);
}

bool Buff::HasClassification(BuffClassification classification) const {
  return std::find(buffClassifications.begin(), buffClassifications.end(), classification) !=
         buffClassifications.end();
}

// SlowDown is not among these: a slowed monster still moves.
bool Buff::IsMoveLimit() const {
  return HasClassification(BuffClassification::Stun) ||
         HasClassification(BuffClassification::Freeze) ||
         HasClassification(BuffClassification::Palsy);
}

// A new tag needs a case here, or Create logs an error and makes it without kinds.
std::optional<BuffTagKind> KindOfBuffTag(BuffTag buffTag) {
  using C = BuffClassification;
  using T = BuffTriggerType;
  switch (buffTag) {
    case BuffTag::None:
      return std::nullopt;
    case BuffTag::Stun:
      return BuffTagKind{{C::Stun}, T::Forever};
    case BuffTag::Burn10107:
    case BuffTag::Burn10210:
    case BuffTag::Burn10811:
    case BuffTag::Burn11009:
      return BuffTagKind{{C::Burn}, T::Interval};
    case BuffTag::SlowDown102:
    case BuffTag::SlowDown10607:
    case BuffTag::SlowDown10704:
    case BuffTag::SlowDown109:
    case BuffTag::SlowDown11010:
      return BuffTagKind{{C::SlowDown}, T::Forever};
    // No kinds, so no visual and no hold on movement; the status works through the effects it is
    // given.
    case BuffTag::DamageIncrease10204:
    case BuffTag::DamageIncrease10705:
    case BuffTag::DamageIncrease10806:
    case BuffTag::DamageIncrease11012:
      return BuffTagKind{{}, T::Forever};
    case BuffTag::Freeze103:
    case BuffTag::Freeze10911:
    case BuffTag::Freeze10912:
      return BuffTagKind{{C::Freeze}, T::Forever};
    // Only the type is set here. The status has no tick until SetIntervalTrigger gives it an
    // interval.
    case BuffTag::IceDamage103:
      return BuffTagKind{{C::IceDamage}, T::Interval};
    case BuffTag::Palsy104:
    case BuffTag::Palsy106:
      return BuffTagKind{{C::Palsy}, T::Forever};
    case BuffTag::HitElectricShock10408:
      return BuffTagKind{{}, T::Hit};
  }
  // Reached by a value that matches no case, as the switch has no default.
  return std::nullopt;
}

}  // namespace Ombrel
