/*
 * Checks the event argument classes by themselves and on their way through the event pool. An
 * event is made by its class's Create, handed to Fire, held until Update, and then passed to the
 * handlers subscribed under its EventId. Events that a test never fires are returned with
 * ReferencePool::Release by the test itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/events/game_events.h"
#include "engine/core/world.h"
#include "framework/event/event_pool.h"

namespace {

using namespace Ombrel;

TEST(GameEvents, EveryClassHasItsOwnId) {
  // A set drops duplicates, so two classes sharing an id would leave fewer than 28 entries.
  std::set<int> ids{BattleStateChangedEventArgs::EventId,
                    ChangeBattleStateEventArgs::EventId,
                    ChangeSceneEventArgs::EventId,
                    ChangeStageBgEventArgs::EventId,
                    FinishSelectBattleBuffEventArgs::EventId,
                    HideGuidePrintFingerEventArgs::EventId,
                    LanguageChangeEventArgs::EventId,
                    LevelSpeedUpEventArgs::EventId,
                    MainFormTogglesEventArgs::EventId,
                    OnBattleContinueEventsArgs::EventId,
                    OnBattlePauseEventsArgs::EventId,
                    OnRefreshMainFormTipsEventArgs::EventId,
                    OpenMainFormSuccessEventArgs::EventId,
                    PauseSettleLevelEventArgs::EventId,
                    PlayerItemChangeEventArgs::EventId,
                    RefreshArmyEventArgs::EventId,
                    RefreshCaptainSkillEventArgs::EventId,
                    RefreshMainFormEventArgs::EventId,
                    ResetMainFormEventArgs::EventId,
                    ReturnUIMainFormEventArgs::EventId,
                    SelectBuffEventArgs::EventId,
                    ShowGuidePrintFingerEventArgs::EventId,
                    StartLevelEventArgs::EventId,
                    TipsEventArgs::EventId,
                    TriggerGuideEventArgs::EventId,
                    UIEffectEventArgs::EventId,
                    UIFormOpenedEventArgs::EventId,
                    UIMainGuideCheckEventArgs::EventId};
  EXPECT_EQ(ids.size(), 28u);
  auto* e = StartLevelEventArgs::Create(LevelType::MainLine, 3);
  // Handlers subscribe with the static EventId while the event object reports Id(), so the two
  // have to agree.
  EXPECT_EQ(e->Id(), StartLevelEventArgs::EventId);
  fw::ReferencePool::Release(e);
}

class Listener {
 public:
  void OnItem(void*, fw::GameEventArgs& e) {
    // The cast is unchecked. It holds because this handler is subscribed only under
    // PlayerItemChangeEventArgs::EventId.
    auto& item = static_cast<PlayerItemChangeEventArgs&>(e);
    seen.push_back(item.CurrentItemNum);
  }
  std::vector<int64_t> seen;
};

TEST(GameEvents, FiredQueuedWith64BitNumbersAndResetOnRelease) {
  fw::EventPool pool;
  Listener listener;
  pool.Subscribe(PlayerItemChangeEventArgs::EventId,
                 fw::EventHandler(&listener, &Listener::OnItem));
  // 3000000000 is above 2147483647, the largest signed 32-bit value, so it would arrive changed if
  // it were narrowed anywhere on the way.
  auto* e = PlayerItemChangeEventArgs::Create(EnumRewardItem::Coin, 2147483647LL, 3000000000LL);
  pool.Fire(nullptr, e);
  EXPECT_TRUE(listener.seen.empty()) << "nothing is delivered inside Fire";
  pool.Update(0, 0);
  ASSERT_EQ(listener.seen.size(), 1u);
  EXPECT_EQ(listener.seen[0], 3000000000LL);
  auto* again = PlayerItemChangeEventArgs::Create(EnumRewardItem::Diamond, 1, 2);
  // Both objects are held at the same time, so this one cannot be the one just filled with
  // Diamond, 1 and 2. Whether new or reused, it has to show the default values.
  auto* fresh = fw::ReferencePool::Acquire<PlayerItemChangeEventArgs>();
  EXPECT_EQ(fresh->ItemType, EnumRewardItem::None);
  EXPECT_EQ(fresh->LastItemNum, 0);
  fw::ReferencePool::Release(fresh);
  fw::ReferencePool::Release(again);
}

TEST(GameEvents, ClearResetsOnlyWhatItLists) {
  auto* scene = ChangeSceneEventArgs::Create(7, nullptr);
  scene->Clear();
  EXPECT_EQ(scene->SceneId, 0);
  fw::ReferencePool::Release(scene);
  auto* state = BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Settlement);
  // The old states survive Clear, so a reused object is right only because Create assigns them
  // again.
  state->Clear();
  EXPECT_EQ(state->StateAfterChange, BattleState::Settlement)
      << "this event's reset clears nothing";
  fw::ReferencePool::Release(state);
}

TEST(GameEvents, AGuideTargetDestroyedBeforeDeliveryArrivesAsNone) {
  eng::World world;
  eng::GameObject* button = world.CreateObject("BattleButton");
  fw::EventPool pool;
  struct Guide {
    void OnShow(void*, fw::GameEventArgs& e) {
      auto& finger = static_cast<ShowGuidePrintFingerEventArgs&>(e);
      delivered = true;
      // The target is resolved at delivery, not when the event was created.
      target = finger.TargetGameObject.Get();
    }
    bool delivered = false;
    eng::GameObject* target = nullptr;
  } guide;
  pool.Subscribe(ShowGuidePrintFingerEventArgs::EventId, fw::EventHandler(&guide, &Guide::OnShow));
  pool.Fire(nullptr, ShowGuidePrintFingerEventArgs::Create(button, {1, 2}, true));
  // The button goes away while the event is still queued, between Fire and Update. The event is
  // delivered all the same with a null target, so a handler has to check the target before using
  // it.
  world.Destroy(button);
  world.FlushDestroyed();
  pool.Update(0, 0);
  EXPECT_TRUE(guide.delivered);
  EXPECT_EQ(guide.target, nullptr);
}

}  // namespace
