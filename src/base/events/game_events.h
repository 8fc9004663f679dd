/*
 * Carries notices and requests between parts of the game as small pooled objects. A sender calls
 * Create, which acquires an instance and writes its payload, and receivers recognise the class by
 * its id and read the public fields. A recycled object may still hold the values of its previous
 * use, since many Clear bodies are empty, so Create has to assign each field that receivers rely
 * on. Pointers in a payload are borrowed and are not freed by the event. Classes without fields
 * say everything through their id.
 */
#pragma once
// The game's event argument classes. Each has a static EventId unique in the run, a pooled
// Create that fills its fields, and Clear (the pool's reset) that resets only what it lists.
// Every event is fired queued through GameEntry::Event and goes back to the pool after delivery.
#include <cstdint>
#include <string>
#include <vector>

#include "base/events/game_enums.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/event/game_event_args.h"
#include "framework/pool/reference_pool.h"

namespace Ombrel {
namespace Data {
// A forward declaration is enough here, because the events only hold pointers to BuffData.
class BuffData;
}

// Carries both ends of a transition, so a receiver can tell Stop to Battling from Settlement to
// Battling without remembering the earlier state.
class BattleStateChangedEventArgs : public fw::GameEventArgs {
 public:
  // Being inline, the id is one shared variable for all source files that include this header.
  static inline const int EventId = fw::EventIdOf<BattleStateChangedEventArgs>();
  // Lets code that holds only a base pointer find out which event class it has.
  int Id() const override { return EventId; }
  BattleState StateBeforeChange = BattleState::Stop;
  BattleState StateAfterChange = BattleState::Stop;
  static BattleStateChangedEventArgs* Create(BattleState stateBeforeChange,
                                             BattleState stateAfterChange,
                                             void* /*userData, ignored*/ = nullptr) {
    // The acquired object may come from an earlier event with other states, so both are
    // overwritten.
    auto* e = fw::ReferencePool::Acquire<BattleStateChangedEventArgs>();
    e->StateBeforeChange = stateBeforeChange;
    e->StateAfterChange = stateAfterChange;
    return e;
  }
  // Nothing is reset, because the next Create replaces both states before anyone reads them.
  void Clear() override {}
};

// Names only the state to move to, unlike BattleStateChangedEventArgs; a receiver that needs the
// current state must get it elsewhere.
class ChangeBattleStateEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<ChangeBattleStateEventArgs>();
  int Id() const override { return EventId; }
  BattleState TargetState = BattleState::Stop;
  static ChangeBattleStateEventArgs* Create(BattleState targetState,
                                            void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<ChangeBattleStateEventArgs>();
    e->TargetState = targetState;
    return e;
  }
  void Clear() override {}
};

// The scene is a plain int rather than an EnumScene, so a sender holding the enum must cast it.
class ChangeSceneEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<ChangeSceneEventArgs>();
  int Id() const override { return EventId; }
  int SceneId = 0;
  // Borrowed and untyped: sender and receiver must agree on the real type, and the target must
  // outlive the queued delivery.
  void* UserData = nullptr;
  static ChangeSceneEventArgs* Create(int sceneId, void* userData) {
    auto* e = fw::ReferencePool::Acquire<ChangeSceneEventArgs>();
    e->SceneId = sceneId;
    e->UserData = userData;
    return e;
  }
  // UserData is not reset here; Create assigns it on every use, even when the argument is null.
  void Clear() override { SceneId = 0; }
};

// Has no stage id, so a receiver must find out from elsewhere which background applies.
class ChangeStageBgEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<ChangeStageBgEventArgs>();
  int Id() const override { return EventId; }
  static ChangeStageBgEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<ChangeStageBgEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Hands over a whole list of buffs, possibly empty, in contrast to the single id in
// SelectBuffEventArgs.
class FinishSelectBattleBuffEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<FinishSelectBattleBuffEventArgs>();
  int Id() const override { return EventId; }
  std::vector<Data::BuffData*> buffDataList{};
  static FinishSelectBattleBuffEventArgs* Create(const std::vector<Data::BuffData*>& buffDataList) {
    auto* e = fw::ReferencePool::Acquire<FinishSelectBattleBuffEventArgs>();
    // Copies the pointers, not the buffs: the caller may change its own list at once, but the
    // BuffData objects must live until delivery.
    e->buffDataList = buffDataList;
    return e;
  }
  // Drops the pointers without deleting the buffs, so a pooled event does not hold on to an old
  // selection.
  void Clear() override { buffDataList.clear(); }
};

// Counterpart of ShowGuidePrintFingerEventArgs. It has no target, so a receiver cannot tell from
// it which finger was meant.
class HideGuidePrintFingerEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<HideGuidePrintFingerEventArgs>();
  int Id() const override { return EventId; }
  static HideGuidePrintFingerEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<HideGuidePrintFingerEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Does not say which language is now active; receivers must query the current one when the event
// arrives.
class LanguageChangeEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<LanguageChangeEventArgs>();
  int Id() const override { return EventId; }
  static LanguageChangeEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<LanguageChangeEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Carries neither a factor nor an on/off flag, so a receiver must take the speed from other state.
class LevelSpeedUpEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<LevelSpeedUpEventArgs>();
  int Id() const override { return EventId; }
  static LevelSpeedUpEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<LevelSpeedUpEventArgs>();
    return e;
  }
  void Clear() override {}
};

// The default, Captain, is a real choice and not a "none" marker, so the value means something
// only after Create has set it.
class MainFormTogglesEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<MainFormTogglesEventArgs>();
  int Id() const override { return EventId; }
  MainFormToggleType ToggleType = MainFormToggleType::Captain;
  static MainFormTogglesEventArgs* Create(MainFormToggleType toggleType,
                                          void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<MainFormTogglesEventArgs>();
    e->ToggleType = toggleType;
    return e;
  }
  void Clear() override {}
};

// Continue and pause are separate ids rather than one event with a flag, so a receiver that
// follows both must subscribe to each.
class OnBattleContinueEventsArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<OnBattleContinueEventsArgs>();
  int Id() const override { return EventId; }
  static OnBattleContinueEventsArgs* Create() {
    auto* e = fw::ReferencePool::Acquire<OnBattleContinueEventsArgs>();
    return e;
  }
  void Clear() override {}
};

// Shares no id with PauseSettleLevelEventArgs; handling one does not cover the other.
class OnBattlePauseEventsArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<OnBattlePauseEventsArgs>();
  int Id() const override { return EventId; }
  static OnBattlePauseEventsArgs* Create() {
    auto* e = fw::ReferencePool::Acquire<OnBattlePauseEventsArgs>();
    return e;
  }
  void Clear() override {}
};

// AllForm is value 0 and also the default; the other values name one form, such as ArmyForm with
// 3.
class OnRefreshMainFormTipsEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<OnRefreshMainFormTipsEventArgs>();
  int Id() const override { return EventId; }
  FunctionTipEnum functionTipEnum = FunctionTipEnum::AllForm;
  static OnRefreshMainFormTipsEventArgs* Create(FunctionTipEnum functionTipEnum,
                                                void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<OnRefreshMainFormTipsEventArgs>();
    e->functionTipEnum = functionTipEnum;
    return e;
  }
  void Clear() override {}
};

// Stands for the main form alone and so needs no form id; UIFormOpenedEventArgs is the one that
// names a form.
class OpenMainFormSuccessEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<OpenMainFormSuccessEventArgs>();
  int Id() const override { return EventId; }
  static OpenMainFormSuccessEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<OpenMainFormSuccessEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Takes no arguments, so the level concerned must be known to the receiver already.
class PauseSettleLevelEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<PauseSettleLevelEventArgs>();
  int Id() const override { return EventId; }
  static PauseSettleLevelEventArgs* Create() {
    auto* e = fw::ReferencePool::Acquire<PauseSettleLevelEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Gives the amounts before and after instead of the difference: coins going from 100 to 70 arrive
// as 100 and 70, and the receiver works out the change of -30.
class PlayerItemChangeEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<PlayerItemChangeEventArgs>();
  int Id() const override { return EventId; }
  EnumRewardItem ItemType = EnumRewardItem::None;
  int64_t LastItemNum = 0;
  int64_t CurrentItemNum = 0;
  void* UserData = nullptr;  // never set
  static PlayerItemChangeEventArgs* Create(EnumRewardItem itemType, int64_t lastItemNum,
                                           int64_t currentItemNum,
                                           void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<PlayerItemChangeEventArgs>();
    e->ItemType = itemType;
    e->LastItemNum = lastItemNum;
    e->CurrentItemNum = currentItemNum;
    return e;
  }
  // Returns the three fields that Create writes to their declared defaults, so a pooled object
  // reads as an empty change.
  void Clear() override {
    ItemType = EnumRewardItem::None;
    LastItemNum = 0;
    CurrentItemNum = 0;
  }
};

// Does not name the unit that changed, so a receiver has to reread whatever army data it shows.
class RefreshArmyEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<RefreshArmyEventArgs>();
  int Id() const override { return EventId; }
  static RefreshArmyEventArgs* Create() {
    auto* e = fw::ReferencePool::Acquire<RefreshArmyEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Carries no skill id or level; the receiver must read the present values itself.
class RefreshCaptainSkillEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<RefreshCaptainSkillEventArgs>();
  int Id() const override { return EventId; }
  static RefreshCaptainSkillEventArgs* Create() {
    auto* e = fw::ReferencePool::Acquire<RefreshCaptainSkillEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Asks for no particular part of the form, unlike OnRefreshMainFormTipsEventArgs, which selects
// whose tips are meant.
class RefreshMainFormEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<RefreshMainFormEventArgs>();
  int Id() const override { return EventId; }
  static RefreshMainFormEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<RefreshMainFormEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Differs from RefreshMainFormEventArgs by id only, so a handler bound to one is not reached
// through the other.
class ResetMainFormEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<ResetMainFormEventArgs>();
  int Id() const override { return EventId; }
  static ResetMainFormEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<ResetMainFormEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Says nothing about the form being left; a receiver that cares must track that itself.
class ReturnUIMainFormEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<ReturnUIMainFormEventArgs>();
  int Id() const override { return EventId; }
  static ReturnUIMainFormEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<ReturnUIMainFormEventArgs>();
    return e;
  }
  void Clear() override {}
};

// Passes an id instead of a pointer, so no buff object has to stay alive while the event is
// queued.
class SelectBuffEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<SelectBuffEventArgs>();
  int Id() const override { return EventId; }
  int BuffId = 0;
  static SelectBuffEventArgs* Create(int buffId) {
    auto* e = fw::ReferencePool::Acquire<SelectBuffEventArgs>();
    e->BuffId = buffId;
    return e;
  }
  void Clear() override {}
};

// Combines a target object, a position and a mask flag, all of which Create sets on each use.
class ShowGuidePrintFingerEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<ShowGuidePrintFingerEventArgs>();
  int Id() const override { return EventId; }
  // Weak: the event is delivered a frame later, by when the target may be gone.
  eng::Ref<eng::GameObject> TargetGameObject;
  eng::Vec2 Position{};
  bool IsMask = false;
  static ShowGuidePrintFingerEventArgs* Create(eng::GameObject* targetGameObject,
                                               const eng::Vec2& position, bool isMask) {
    auto* e = fw::ReferencePool::Acquire<ShowGuidePrintFingerEventArgs>();
    // The weak reference does not keep the target alive, so a receiver must check it before use.
    e->TargetGameObject = targetGameObject;
    e->Position = position;
    e->IsMask = isMask;
    return e;
  }
  // What a pooled event keeps here cannot prolong the target's life, as the reference is weak.
  void Clear() override {}
};

// The stage number travels with its level type, so a receiver can read the two as a pair.
class StartLevelEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<StartLevelEventArgs>();
  int Id() const override { return EventId; }
  // The member hides the enum of the same name inside this class, which is why the type is written
  // with its namespace here and in Create.
  Ombrel::LevelType LevelType = Ombrel::LevelType::None;
  int StageId = 0;
  static StartLevelEventArgs* Create(Ombrel::LevelType levelType, int stageId) {
    auto* e = fw::ReferencePool::Acquire<StartLevelEventArgs>();
    e->LevelType = levelType;
    e->StageId = stageId;
    return e;
  }
  void Clear() override {}
};

// Holds the finished text and not a dictionary key, so a receiver has nothing more to look up.
class TipsEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<TipsEventArgs>();
  int Id() const override { return EventId; }
  std::string tipsText{};
  static TipsEventArgs* Create(const std::string& tipsText, void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<TipsEventArgs>();
    // Copied, so the caller may pass a temporary string even though delivery comes later.
    e->tipsText = tipsText;
    return e;
  }
  void Clear() override {}
};

// Identifies a guide group by number. An argument given as userData is not forwarded, so receivers
// find UserData null.
class TriggerGuideEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<TriggerGuideEventArgs>();
  int Id() const override { return EventId; }
  int GuideGroupId = 0;
  void* UserData = nullptr;  // never set
  static TriggerGuideEventArgs* Create(int guideGroupId, void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<TriggerGuideEventArgs>();
    e->GuideGroupId = guideGroupId;
    return e;
  }
  void Clear() override {}
};

// Pairs an effect type with a place to show it; EquipUpgrade is both value 0 and the default.
class UIEffectEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<UIEffectEventArgs>();
  int Id() const override { return EventId; }
  EnumUIEffectType TargetEffectType = EnumUIEffectType::EquipUpgrade;
  eng::Vec2 TargetPos{};
  static UIEffectEventArgs* Create(EnumUIEffectType targetEffectType, const eng::Vec2& targetPos) {
    auto* e = fw::ReferencePool::Acquire<UIEffectEventArgs>();
    e->TargetEffectType = targetEffectType;
    // A copy of the position at creation time; later movement of the source is not followed.
    e->TargetPos = targetPos;
    return e;
  }
  void Clear() override {}
};

// The value is also a row id of the form table, so UISettingForm arrives as 105; None, value 0, is
// the state before Create has run.
class UIFormOpenedEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<UIFormOpenedEventArgs>();
  int Id() const override { return EventId; }
  EnumUIForm OpenedUIForm = EnumUIForm::None;
  static UIFormOpenedEventArgs* Create(EnumUIForm openedUIForm) {
    auto* e = fw::ReferencePool::Acquire<UIFormOpenedEventArgs>();
    e->OpenedUIForm = openedUIForm;
    return e;
  }
  void Clear() override {}
};

// Only prompts a check: the event holds no guide group or step, so the receiver decides from its
// own data.
class UIMainGuideCheckEventArgs : public fw::GameEventArgs {
 public:
  static inline const int EventId = fw::EventIdOf<UIMainGuideCheckEventArgs>();
  int Id() const override { return EventId; }
  void* UserData = nullptr;  // never set
  static UIMainGuideCheckEventArgs* Create(void* /*userData, ignored*/ = nullptr) {
    auto* e = fw::ReferencePool::Acquire<UIMainGuideCheckEventArgs>();
    return e;
  }
  void Clear() override {}
};

}  // namespace Ombrel
