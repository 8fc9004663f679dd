/*
 * Drives a two-state machine whose owner, a Monster, collects the callbacks in a trace that the
 * test compares as a whole. Setting blocked makes the move state change to strike, and strike
 * throws from its update. The remaining tests cover what the machine refuses and the typed values
 * stored by name.
 */
#include "framework/fsm/fsm_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Monster {
  std::vector<std::string> trace;
  bool blocked = false;
};

struct StrikeState : fw::FsmState<Monster> {
  void OnEnter(Fsm& fsm) override { fsm.Owner().trace.push_back("strike.enter"); }
  void OnLeave(Fsm& fsm, bool isShutdown) override {
    fsm.Owner().trace.push_back(isShutdown ? "strike.leave!" : "strike.leave");
  }
  void OnUpdate(Fsm& fsm, float, float) override { throw std::runtime_error("strike broke"); }
};

struct MoveState : fw::FsmState<Monster> {
  void OnInit(Fsm& fsm) override { fsm.Owner().trace.push_back("move.init"); }
  void OnEnter(Fsm& fsm) override { fsm.Owner().trace.push_back("move.enter"); }
  void OnUpdate(Fsm& fsm, float, float) override {
    if (fsm.Owner().blocked) ChangeState<StrikeState>(fsm);
  }
  void OnLeave(Fsm& fsm, bool isShutdown) override {
    fsm.Owner().trace.push_back(isShutdown ? "move.leave!" : "move.leave");
  }
  void OnDestroy(Fsm& fsm) override { fsm.Owner().trace.push_back("move.destroy"); }
};

TEST(Fsm, ChangeLeavesBeforeEnteringAndShutdownLeavesWithTheFlag) {
  Monster m;
  fw::FsmManager manager;
  // The test acquires the states and releases them itself at the end, after DestroyFsm has made
  // the last calls on them.
  auto* move = fw::ReferencePool::Acquire<MoveState>();
  auto* strike = fw::ReferencePool::Acquire<StrikeState>();
  auto* fsm = manager.CreateFsm<Monster>("Monster_1", &m, {move, strike});
  fsm->Start<MoveState>();
  manager.Update(0.1f, 0.1f);
  m.blocked = true;
  manager.Update(0.1f, 0.1f);  // the move state changes to strike
  fw::LogCapture log;
  manager.Update(0.1f, 0.1f);  // a throwing state is logged, the machine stays
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "strike broke"));
  EXPECT_EQ(fsm->CurrentState(), strike);
  EXPECT_TRUE(manager.DestroyFsm(fsm));
  // Only strike is left with the shutdown mark, because move was no longer current. Both states
  // are destroyed, but strike does not record it.
  EXPECT_EQ(m.trace, (std::vector<std::string>{"move.init", "move.enter", "move.leave",
                                               "strike.enter", "strike.leave!", "move.destroy"}));
  EXPECT_EQ(manager.Count(), 0);
  fw::ReferencePool::Release(move);
  fw::ReferencePool::Release(strike);
}

TEST(Fsm, DuplicateStateClassesAndUnknownStatesAreRefused) {
  Monster m;
  MoveState a, b;
  // Two objects of one class clash, since a state is found by its class. The same object a then
  // serves the next machine, so the refused one must not keep hold of it.
  EXPECT_THROW((fw::Fsm<Monster>("x", &m, {&a, &b})), fw::FrameworkException);
  fw::Fsm<Monster> fsm("y", &m, {&a});
  EXPECT_THROW(fsm.Start<StrikeState>(), fw::FrameworkException);
  fsm.Start<MoveState>();
  // An unregistered name gives false, while an unknown class throws.
  EXPECT_FALSE(fsm.ChangeState("Ombrel.NoSuchState"));
}

TEST(NamedValues, TypedSetGetHasRemove) {
  fw::NamedValues v;
  int target = 0;
  v.Set<int>("NextSceneId", 2);
  v.Set<bool>("b", true);
  v.Set<float>("f", 1.5f);
  // A literal set without a type argument is read back as std::string.
  v.Set("s", "text");
  v.Set<void*>("o", &target);
  EXPECT_EQ(v.Get<int>("NextSceneId"), 2);
  EXPECT_TRUE(v.Get<bool>("b"));
  EXPECT_FLOAT_EQ(v.Get<float>("f"), 1.5f);
  EXPECT_EQ(v.Get<std::string>("s"), "text");
  EXPECT_EQ(v.Get<void*>("o"), &target);
  EXPECT_EQ(v.Get<int>("missing", -1), -1);
  fw::LogCapture log;
  // The capture starts after the missing-key read, so the one warning counted comes from the type
  // mismatch.
  EXPECT_EQ(v.Get<int>("s", 9), 9);  // wrong type: default, logged
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 1u);
  EXPECT_TRUE(v.Remove("NextSceneId"));
  EXPECT_FALSE(v.Has("NextSceneId"));
  EXPECT_FALSE(v.Remove("NextSceneId"));
}

}  // namespace
