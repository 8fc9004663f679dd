/*
 * Drives an animation state by given time steps and checks what it reports and how it poses a
 * skeleton. The fixture turns callbacks into strings in one log, so a test can compare both their
 * number and their order. Tests set or queue entries on numbered tracks, call Update with seconds,
 * then read the log or the entries. Posing is a separate step: Apply puts the state onto a
 * skeleton, and UpdateWorldTransform follows before bone positions are read.
 */
#include "engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "skeleton_fixture.h"

namespace {

// Records every callback of a state as "kind:animation@trackTime".
class AnimationStateTest : public ::testing::Test {
 protected:
  // These listeners are added before a test body runs, so they are called ahead of those a test
  // adds itself. The test that switches the track on completion relies on this to see "complete"
  // logged before "end".
  void SetUp() override {
    state.Start.Add([this](eng::TrackEntry& e) { log.push_back("start:" + e.animationName()); });
    state.Complete.Add(
        [this](eng::TrackEntry& e) { log.push_back("complete:" + e.animationName()); });
    state.End.Add([this](eng::TrackEntry& e) { log.push_back("end:" + e.animationName()); });
    // The text after "event:" is the event's name, not the clip's, so "burst" logs "event:attack"
    // too. The time is the one written in the data, cut to three characters: 0.2 becomes
    // "0.200000" and then "0.2".
    state.Event.Add([this](eng::TrackEntry& e, const eng::EventData& ev) {
      log.push_back("event:" + ev.name + "@" + std::to_string(ev.time).substr(0, 3));
    });
  }
  int Count(const std::string& s) const {
    return static_cast<int>(std::count(log.begin(), log.end(), s));
  }
  void Step(float seconds, int times) {
    for (int i = 0; i < times; ++i) state.Update(seconds);
  }

  eng::SkeletonDataPtr data = skeleton_test::ArmData();
  eng::AnimationState state{data};
  std::vector<std::string> log;
};

TEST_F(AnimationStateTest, EventFiresOnceAtItsTimeWhateverTheFrameSteps) {
  struct Case {
    const char* what;
    std::vector<float> steps;
    // Counted from zero: 3 stands for the fourth step of 0.05 s, which brings the track to 0.2 s.
    int eventsAfterStep;  // index of the step after which the event has fired
  } cases[] = {
      {"small steps", {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f}, 3},
      {"one step lands on it", {0.2f, 0.1f}, 0},
      {"one step jumps over it", {0.1f, 0.3f, 0.05f}, 1},
      {"the first step jumps to the end", {0.6f, 0.1f}, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    state.SetAnimation(0, "attack", false);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      state.Update(c.steps[i]);
      EXPECT_EQ(Count("event:attack@0.2"), static_cast<int>(i) >= c.eventsAfterStep ? 1 : 0)
          << "after step " << i;
    }
  }
}

TEST_F(AnimationStateTest, CompleteFiresAfterTheClipAndAtEveryLoopEnd) {
  eng::TrackEntry* once = state.SetAnimation(0, "attack", false);
  Step(0.1f, 4);
  EXPECT_EQ(Count("complete:attack"), 0);
  EXPECT_FALSE(once->IsComplete());
  Step(0.1f, 1);
  EXPECT_EQ(Count("complete:attack"), 1);
  Step(0.1f, 5);  // holds the last frame without completing again
  EXPECT_EQ(Count("complete:attack"), 1);
  EXPECT_FLOAT_EQ(once->AnimationTime(), 0.5f);

  log.clear();
  eng::TrackEntry* looped = state.SetAnimation(0, "attack", true);
  // Replacing a clip that has already completed still ends it, and the end is reported before the
  // new start.
  EXPECT_EQ(log, (std::vector<std::string>{"end:attack", "start:attack"}));
  log.clear();
  state.Update(1.25f);  // two whole loops and a half
  // The events fall at 0.2, 0.7 and 1.2 s and the loop ends at 0.5 and 1.0 s; they are logged in
  // time order although one Update covers them all.
  EXPECT_EQ(log,
            (std::vector<std::string>{"event:attack@0.2", "complete:attack", "event:attack@0.2",
                                      "complete:attack", "event:attack@0.2"}));
  EXPECT_EQ(looped->completions(), 2);
  EXPECT_NEAR(looped->AnimationTime(), 0.25f, 1e-5f);
}

TEST_F(AnimationStateTest, EventsAtTheStartAndEndOfALoopFireOncePerLoop) {
  state.SetAnimation(0, "burst", true);
  Step(0.05f, 13);  // 0.65 s: two loops of 0.3 s and the start of a third
  // The event at time 0 falls at 0, 0.3 and 0.6 s, the one at 0.1 at 0.1 and 0.4 s, and the one at
  // the clip's end at 0.3 and 0.6 s.
  EXPECT_EQ(Count("event:attack@0.0"), 3);
  EXPECT_EQ(Count("event:attack@0.1"), 2);
  EXPECT_EQ(Count("event:attack@0.3"), 2);
  EXPECT_EQ(Count("complete:burst"), 2);
}

TEST_F(AnimationStateTest, ACompletionCallbackMaySwitchTheTrack) {
  // The train's weapon: back to "idle" when "attack" completes.
  state.Complete.Add([this](eng::TrackEntry& e) {
    if (e.animationName() == "attack") state.SetAnimation(0, "idle", true);
  });
  state.SetAnimation(0, "attack", false)->timeScale = 2;
  log.clear();
  state.Update(0.3f);  // 0.6 s of the clip at twice the speed
  EXPECT_EQ(log, (std::vector<std::string>{"event:attack@0.2", "complete:attack", "end:attack",
                                           "start:idle"}));
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
}

TEST_F(AnimationStateTest, QueuedAnimationsStartAfterThePreviousClipOrTheirDelay) {
  state.SetAnimation(0, "attack", false);
  eng::TrackEntry* idle = state.AddAnimation(0, "idle", true, 0);
  // A delay of 0 behind a playing entry is replaced by the length of that entry's clip.
  EXPECT_FLOAT_EQ(idle->delay, 0.5f);
  Step(0.3f, 1);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "attack");
  Step(0.3f, 1);
  ASSERT_EQ(state.GetCurrent(0), idle);
  // 0.6 s have passed and the clip took 0.5 s, so the next entry takes over the remaining 0.1 s
  // instead of starting from zero.
  EXPECT_NEAR(idle->trackTime(), 0.1f, 1e-5f);
  EXPECT_EQ(log, (std::vector<std::string>{"start:attack", "event:attack@0.2", "complete:attack",
                                           "end:attack", "start:idle"}));

  // On an empty track the delay is a wait before the start.
  log.clear();
  eng::TrackEntry* waiting = state.AddAnimation(1, "idle", true, 0.25f);
  Step(0.2f, 1);
  EXPECT_FALSE(waiting->started());
  Step(0.1f, 1);
  EXPECT_TRUE(waiting->started());
  // The wait ends inside the step: 0.3 - 0.25 leaves 0.05 s for the entry.
  EXPECT_NEAR(waiting->trackTime(), 0.05f, 1e-5f);

  // A positive delay counts from the start of the previous entry; SetAnimation drops the queue.
  state.SetAnimation(2, "idle", true);
  eng::TrackEntry* early = state.AddAnimation(2, "attack", false, 0.4f);
  Step(0.3f, 1);
  EXPECT_NE(state.GetCurrent(2), early);
  Step(0.2f, 1);
  EXPECT_EQ(state.GetCurrent(2), early);
  state.AddAnimation(2, "idle", true, 0);
  state.SetAnimation(2, "burst", false);
  EXPECT_EQ(state.GetCurrent(2)->next(), nullptr);
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesAnimationAndEvents) {
  eng::TrackEntry* e = state.SetAnimation(0, "attack", false);
  Step(0.1f, 1);
  state.timeScale = 0;
  Step(0.1f, 10);
  EXPECT_FLOAT_EQ(e->trackTime(), 0.1f);
  EXPECT_EQ(Count("event:attack@0.2"), 0);
  state.timeScale = 1;
  e->timeScale = 0;
  Step(0.1f, 10);
  EXPECT_EQ(Count("event:attack@0.2"), 0);
  e->timeScale = 1;
  // The entry stood at 0.1 s through both freezes, so this single step brings it to 0.2 s and to
  // the event.
  Step(0.1f, 1);
  EXPECT_EQ(Count("event:attack@0.2"), 1);
}

TEST_F(AnimationStateTest, ClearingEndsTheTrackAndUnknownNamesAreRefused) {
  state.SetAnimation(0, "idle", true);
  state.SetAnimation(1, "attack", false);
  log.clear();
  state.ClearTracks();
  EXPECT_EQ(log, (std::vector<std::string>{"end:idle", "end:attack"}));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  // A misspelt name and a negative track both give null, and the track cleared above stays empty.
  EXPECT_EQ(state.SetAnimation(0, "atack", false), nullptr);
  EXPECT_EQ(state.AddAnimation(-1, "idle", false, 0), nullptr);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, EntryListenersRunAndMayRemoveThemselves) {
  eng::TrackEntry* e = state.SetAnimation(0, "burst", true);
  int events = 0, id = 0;
  // id is captured by reference because Add returns it only after the listener has been made.
  id = e->Event.Add([&](eng::TrackEntry& entry, const eng::EventData&) {
    ++events;
    entry.Event.Remove(id);
  });
  state.Update(0.25f);
  // The update crosses the events at 0 and 0.1 s. The entry's listener is gone after the first,
  // while the state's listener hears both.
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Count("event:attack@0.0"), 1);
  EXPECT_EQ(Count("event:attack@0.1"), 1);

  // Listeners added while the list runs wait for the next call and leave the running one intact.
  int later = 0;
  e->Complete.Add([&](eng::TrackEntry& entry) {
    for (int i = 0; i < 64; ++i) entry.Complete.Add([&](eng::TrackEntry&) { ++later; });
  });
  state.Update(0.1f);  // first loop ends
  EXPECT_EQ(later, 0);
  state.Update(0.3f);  // second loop ends
  EXPECT_EQ(later, 64);
}

TEST_F(AnimationStateTest, ApplyPosesBonesAndSlotsFromTheClip) {
  eng::Skeleton skeleton(data);
  eng::Slot* bullet = skeleton.FindSlot("bullet");
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->attachment->spriteName, "Demo/flash");
  state.SetAnimation(0, "attack", false);
  state.Update(0.25f);
  state.Apply(skeleton);
  skeleton.UpdateWorldTransform();
  // Halfway through the clip the key angle is -45, which is added to the arm's setup rotation of
  // 90.
  EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 90 - 45, 1e-4f);
  EXPECT_EQ(bullet->attachment->spriteName, "Demo/smoke");
  // This alpha comes from the clip: the slot's setup alpha, 128 / 255 = 0.502, would miss the
  // tolerance.
  EXPECT_NEAR(bullet->color.a, 0.5f, 1e-4f);
  // hand: arm at (1, 0) turned 45 degrees, hand 1 along it.
  EXPECT_NEAR(bullet->bone().SkeletonPosition().x, 1 + 0.70710678f, 1e-4f);
  EXPECT_NEAR(bullet->bone().SkeletonPosition().y, 0.70710678f, 1e-4f);
  state.ClearTracks();
  // With no track left, Apply puts the slot back to its setup attachment.
  state.Apply(skeleton);
  EXPECT_EQ(bullet->attachment->spriteName, "Demo/flash");
  EXPECT_TRUE(skeleton.SetSkin("red"));
  EXPECT_EQ(bullet->attachment->spriteName, "Demo/flash_red");
  EXPECT_FALSE(skeleton.SetSkin("blue"));
}

}  // namespace
