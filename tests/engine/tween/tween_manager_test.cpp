/*
 * Drives a TweenManager by hand with chosen time steps and checks the values it writes, when
 * callbacks run and how many tweens stay active. A tween or sequence is made through the manager
 * and shaped through the handle that comes back; values change only when Update runs, so each test
 * sets a start state, steps time and then reads the transform or captured variable. Most steps
 * pass the same number for both arguments of Update. The last test lets a FrameLoop do the
 * stepping, with game time stopped.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"

namespace {

// The members depend on each other in order: tweens and icon need world, and t refers into icon.
// Once a test destroys icon, t dangles.
class TweenTest : public ::testing::Test {
 protected:
  eng::World world;
  eng::TweenManager tweens{world};
  eng::GameObject* icon = world.CreateObject("icon");
  eng::Transform& t = icon->transform();
};

TEST_F(TweenTest, MidwayStrictlyBetweenAndExactlyAtTheEnd) {
  struct Case {
    eng::Ease ease;
  } cases[] = {{eng::Ease::Linear}, {eng::Ease::OutQuad}, {eng::Ease::InOutQuart}};
  // All passes share one transform, so each tween must have ended before the next begins. The
  // activeCount check at the bottom proves that.
  for (const auto& c : cases) {
    t.SetLocalPosition({0.1f, 0.7f});
    tweens.LocalMove(t, {0.3f, 5.1f}, 1.0f).SetEase(c.ease);
    // At 0.4 of the way the three curves give about 0.4, 0.64 and 0.2048, all strictly between the
    // ends.
    tweens.Update(0.4f, 0.4f);
    eng::Vec2 p = t.localPosition();
    EXPECT_GT(p.x, 0.1f);
    EXPECT_LT(p.x, 0.3f);
    EXPECT_GT(p.y, 0.7f);
    tweens.Update(0.6f, 0.6f);
    // Exact equality is meant: the last step must land on the end value itself, not on a sum that
    // rounding leaves slightly off.
    EXPECT_EQ(t.localPosition(), (eng::Vec2{0.3f, 5.1f}));
    EXPECT_EQ(tweens.activeCount(), 0);
  }
}

TEST_F(TweenTest, KindsOfTweenReachTheirEnds) {
  auto* parent = world.CreateObject("parent");
  parent->transform().SetPosition({100, 0});
  icon->SetParent(parent);
  // Set after parenting, so this is the local start whatever SetParent did to the position.
  t.SetLocalPosition({0, 3});
  float size = 5;
  tweens.To([&] { return size; }, [&](float v) { size = v; }, 7.5f, 1);
  // Move works in world space: with the parent at (100, 0), the end (110, 10) is local (10, 10).
  tweens.Move(t, {110, 10}, 1);
  tweens.Scale(t, 2.0f, 1);
  tweens.Update(0.5f, 0.5f);
  EXPECT_GT(size, 5);
  EXPECT_LT(size, 7.5f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(size, 7.5f);
  EXPECT_EQ(t.position(), (eng::Vec2{110, 10}));
  EXPECT_EQ(t.localScale(), (eng::Vec2{2, 2}));

  // Only x moves; y keeps whatever it is while the tween runs.
  tweens.LocalMoveX(t, -46, 0.2f).SetEase(eng::Ease::InOutQuart);
  tweens.Update(0.1f, 0.1f);
  // The local y was 10 after the world move. A tween that wrote back a whole stored position would
  // undo this 8.
  t.SetLocalPosition({t.localPosition().x, 8});
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(t.localPosition(), (eng::Vec2{-46, 8}));
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenStartsNotWhenItIsMade) {
  t.SetLocalPosition({0, 0});
  tweens.LocalMove(t, {10, 0}, 1).SetDelay(0.5f).SetEase(eng::Ease::Linear);
  tweens.Update(0.25f, 0.25f);
  t.SetLocalPosition({4, 0});  // moved during the delay
  // The delay of 0.5 s is now just used up, so the tween starts with no progress and x stays 4.
  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(t.localPosition().x, 4);
  tweens.Update(0.5f, 0.5f);
  // Halfway from 4 to 10 is 7. A start value stored at creation would give 5.
  EXPECT_NEAR(t.localPosition().x, 7, 1e-5f);
}

TEST_F(TweenTest, SequenceIntervalsCallbacksAndPartsAtTheirTimes) {
  std::vector<std::string> log;
  t.SetLocalPosition({0, 0});
  // Timeline: wait until 0.6 s, callback at 0.6, move and joined scale from 0.6 to 1.6, second
  // move from 1.6 to 2.1, then OnComplete.
  tweens.Sequence()
      .AppendInterval(0.6f)
      .AppendCallback([&] { log.push_back("fired"); })
      .Append(tweens.LocalMove(t, {1, 0}, 1).SetEase(eng::Ease::Linear))
      .Join(tweens.Scale(t, 2.0f, 1).SetEase(eng::Ease::Linear))
      .Append(tweens.LocalMove(t, {1, 4}, 0.5f).SetEase(eng::Ease::Linear))
      .OnComplete([&] { log.push_back("done"); });
  EXPECT_EQ(tweens.activeCount(), 1);  // the parts play only inside the sequence

  tweens.Update(0.3f, 0.3f);
  tweens.Update(0.29f, 0.29f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(t.localPosition(), (eng::Vec2{0, 0}));
  tweens.Update(0.02f, 0.02f);  // 0.61 s
  EXPECT_EQ(log, (std::vector<std::string>{"fired"}));

  tweens.Update(0.49f, 0.49f);  // 1.1 s: half of the move and of the joined scale
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
  tweens.Update(0.75f, 0.75f);  // 1.85 s: the second move began from where the first ended
  EXPECT_NEAR(t.localPosition().x, 1, 1e-5f);
  // 0.25 s into a move of 0.5 s, so y is half of 4. x runs from 1 to 1, which holds only if the
  // start is read when this part begins.
  EXPECT_NEAR(t.localPosition().y, 2, 1e-4f);
  EXPECT_EQ(t.localScale(), (eng::Vec2{2, 2}));
  tweens.Update(1, 1);
  EXPECT_EQ(t.localPosition(), (eng::Vec2{1, 4}));
  EXPECT_EQ(log, (std::vector<std::string>{"fired", "done"}));
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, OneLongFrameStillFiresEveryCallbackInOrder) {
  std::vector<int> order;
  auto seq = tweens.Sequence();
  // i is captured by value because the callbacks run after this loop has ended.
  for (int i = 0; i < 3; ++i)
    seq.AppendCallback([&order, i] { order.push_back(i); }).AppendInterval(0.1f);
  seq.SetLoops(2);
  // One pass lasts 0.3 s and two last 0.6 s, so this single step crosses every callback of both
  // passes.
  tweens.Update(5, 5);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
  EXPECT_FALSE(seq.IsActive());
}

// An empty component, there to be a tween target that is neither a transform nor an object.
class Unit : public eng::Component {};

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  auto* other = world.CreateObject("other");
  Unit* unit = other->AddComponent<Unit>();
  int completed = 0;
  tweens.LocalMove(t, {5, 5}, 1).OnComplete([&] { ++completed; });
  tweens.Scale(t, 3.0f, 1).OnComplete([&] { ++completed; });
  int volleys = 0;
  auto volley = tweens.Sequence();
  // The callbacks sit at 0, 0.1 and 0.2 s, so the 0.05 s step below fires just the first.
  for (int i = 0; i < 3; ++i) volley.AppendCallback([&] { ++volleys; }).AppendInterval(0.1f);
  volley.SetTarget(unit);
  tweens.Update(0.05f, 0.05f);
  EXPECT_EQ(volleys, 1);

  // Killed through the object (its transform's tweens) and through a base pointer.
  EXPECT_EQ(tweens.Kill(icon), 2);
  eng::Component* asBase = unit;
  EXPECT_TRUE(tweens.IsTweening(asBase));
  EXPECT_EQ(tweens.Kill(asBase), 1);
  // A plain kill leaves the value where it was, partway, and does not call OnComplete.
  eng::Vec2 stopped = t.localPosition();
  tweens.Update(1, 1);
  EXPECT_EQ(t.localPosition(), stopped);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(volleys, 1);
  EXPECT_FALSE(volley.IsActive());
  volley.SetEase(eng::Ease::Linear).Kill();  // a dead handle does nothing

  // Killing with complete jumps to the end and reports it.
  tweens.LocalMove(t, {9, 9}, 1).OnComplete([&] { ++completed; });
  EXPECT_EQ(tweens.Kill(&t, true), 1);
  EXPECT_EQ(t.localPosition(), (eng::Vec2{9, 9}));
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
  int completed = 0;
  tweens.Move(t, {3, 3}, 1).OnComplete([&] { ++completed; });
  auto* holder = world.CreateObject("holder");
  Unit* unit = holder->AddComponent<Unit>();
  float v = 0;
  // The manager sees only two lambdas here, so SetTarget is what ties this tween to the life of
  // unit.
  tweens.To([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetTarget(unit).OnComplete([&] {
    ++completed;
  });
  auto seq =
      tweens.Sequence().Append(tweens.Scale(t, 2.0f, 1)).AppendCallback([&] { ++completed; });
  tweens.Update(0.5f, 0.5f);
  float at = v;
  // From here on t, icon and unit must not be used; the checks below read only v, the counter and
  // the manager.
  world.DestroyImmediate(icon);
  world.DestroyImmediate(holder);
  world.FlushDestroyed();  // freed: the tweens must not touch them
  tweens.Update(1, 1);
  EXPECT_EQ(v, at);
  // The sequence itself has no target: it runs on, skipping its part whose object went.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
  float v = 0;
  auto set = [&](float x) { v = x; };
  auto get = [&] { return v; };
  tweens.To(get, set, 10, 1).SetEase(eng::Ease::Linear).SetLoops(2, eng::LoopType::Yoyo);
  tweens.Update(1.25f, 1.25f);
  // The second pass runs from 10 back to 0; a quarter of it gives 7.5.
  EXPECT_NEAR(v, 7.5f, 1e-4f);  // on its way back
  tweens.Update(1, 1);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(tweens.activeCount(), 0);

  t.SetLocalPosition({0, 0});
  auto finger = tweens.LocalMove(t, {4, 0}, 1).SetEase(eng::Ease::Linear).SetLoops(-1);
  for (int i = 0; i < 10; ++i) tweens.Update(0.5f, 0.5f);
  EXPECT_TRUE(finger.IsActive());
  EXPECT_NEAR(t.localPosition().x, 0, 1e-4f);  // 5 s: at a loop's start again
  tweens.Update(0.25f, 0.25f);
  EXPECT_NEAR(t.localPosition().x, 1, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensWhileTheyRun) {
  int later = 0;
  auto first = tweens.Sequence();
  first.AppendCallback([&] {
    // The sequence is killed from inside its own callback. The next callback is due at the same
    // moment and must still be skipped.
    first.Kill();
    // Adding this many at once strains a manager that is still walking its list: storage that
    // grows may move.
    for (int i = 0; i < 40; ++i) tweens.To([] { return 0.0f; }, [&](float) { ++later; }, 1, 1);
  });
  first.AppendCallback([&] { ADD_FAILURE() << "killed sequence went on"; });
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(later, 0);  // new tweens start with the next update
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(later, 40);
}

TEST(TweenFrameTest, RealTimeTweenPlaysWhileTimeIsStopped) {
  eng::World world;
  eng::TweenManager tweens(world);
  eng::VirtualClock clock;
  eng::FrameLoop loop(world, clock);
  float game = 0, ui = 0;
  tweens.To([&] { return game; }, [&](float v) { game = v; }, 1, 1);
  tweens.To([&] { return ui; }, [&](float v) { ui = v; }, 1, 1).SetUpdate(true);
  world.time().timeScale = 0;  // paused
  loop.Tick();
  // 70 steps of 1/60 s make about 1.17 s, enough for the real-time tween to finish; the other one
  // stays active at 0.
  for (int i = 0; i < 70; ++i) {
    clock.Advance(1.0 / 60);
    loop.Tick();
  }
  EXPECT_EQ(game, 0);
  EXPECT_EQ(ui, 1);
  EXPECT_EQ(tweens.activeCount(), 1);
}

}  // namespace
