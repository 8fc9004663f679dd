#pragma once
// One status laid on a monster: its identity and kinds, how long it lasts, how far it stacks,
// its tick, the triggers it runs (each with its own damage context) and the stat effects it
// carries while it lasts. The monster's status table owns it.
#include <memory>
#include <optional>
#include <vector>

#include "battle/records/battle_enums.h"
#include "battle/records/battle_record_types.h"
#include "battle/records/effect_value_info.h"
#include "battle/statuses/buff_kinds.h"

namespace Ombrel {

class Buff {
 public:
  // Stack count 1, no tick and no triggers (each with a fresh empty damage context); limited in
  // time when duration > 0; its visual from its kinds: Burn, else Freeze, else Stun, else Palsy.
  Buff(BuffTag buffTag, std::vector<BuffClassification> buffClassifications,
       BuffTriggerType buffTriggerType, std::vector<EffectValueInfo> effects, float duration,
       int overlayLimit);
  // A status of the tag with the kinds and trigger type that the tag always has.
  static std::shared_ptr<Buff> Create(BuffTag buffTag, std::vector<EffectValueInfo> effects,
                                      float duration, int overlayLimit);

  // Stacks overlayNum more, up to the limit.
  void Overlay(int overlayNum);
  // Ticks every interval (the first one interval after laying), running trigger with damageContext.
  void SetIntervalTrigger(float interval, MonsterDamageTrigger trigger,
                          DamageContextPtr damageContext);
  void SetKilledTrigger(MonsterDamageTrigger trigger, DamageContextPtr damageContext);
  void SetHitTrigger(MonsterDamageTrigger trigger, DamageContextPtr damageContext);

  bool HasClassification(BuffClassification classification) const;
  // Stun, Freeze or Palsy: the monster neither moves nor strikes while it lasts.
  bool IsMoveLimit() const;
  // A lasting status whose effects change the monster's stats.
  bool ChangesStats() const {
    return buffTriggerType == BuffTriggerType::Forever && !buffEffectList.empty();
  }

  BuffTag buffTag;
  std::vector<BuffClassification> buffClassifications;
  BuffSourceType buffSourceType = BuffSourceType::None;
  BuffTriggerType buffTriggerType;
  bool hasTimeLimit;
  float duration;  // seconds left
  int overlayLimit;
  int overlayCount = 1;
  float intervalTriggerTime = 0;  // seconds; 0: no ticks
  float currentTriggerTime = 0;   // seconds to the next tick
  MonsterDamageTrigger monsterTrigger;
  DamageContextPtr triggerDamageContext;
  MonsterDamageTrigger monsterKilledTrigger;
  DamageContextPtr killedTriggerDamageContext;
  MonsterDamageTrigger hitTrigger;
  DamageContextPtr hitTriggerDamageContext;
  std::vector<EffectValueInfo> buffEffectList;
  EnumPreferenceEffect buffPreference;
};

using BuffPtr = std::shared_ptr<Buff>;

// The kinds and trigger type a tag always has; none for a tag that is never laid (None).
struct BuffTagKind {
  std::vector<BuffClassification> classifications;
  BuffTriggerType triggerType;
};
std::optional<BuffTagKind> KindOfBuffTag(BuffTag buffTag);

// A declared pair of a value and a time; nothing makes one.
struct BuffEffectInfo {
  BuffEffectInfo(float value_, float time_) : value(value_), time(time_) {}
  float value;
  float time;
};

}  // namespace Ombrel
