/*
 * Checks how a particle system emits, ages, stops and draws its particles. Most tests build one
 * with a fixed rate and lifetime, start it by hand and advance it in small equal steps, so the
 * expected count is simply rate times seconds. Others run it through the world or the frame loop
 * to check automatic start and paused time. Random numbers come from global streams, which the
 * seed test resets when it is done.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/random/random_streams.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "support/recording_renderer.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Automatic start is switched off so that the test decides when emission begins. Equal lifetime
  // bounds take chance out of the counts.
  eng::ParticleSystem* Make(bool looping, float rate = 10, float life = 5) {
    auto* o = world.CreateObject("fx");
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = looping;
    ps->duration = 1;
    ps->emissionRate = rate;
    ps->lifetime = {life, life};
    return ps;
  }
  static void Run(eng::ParticleSystem* ps, float seconds, float step = 0.1f) {
    // The small allowance keeps rounding in the running sum from adding a step: 1.0 s in steps of
    // 0.1 must give ten calls, even if the sum ends just below 1.0.
    for (float t = 0; t < seconds - 1e-4f; t += step) ps->Simulate(step);
  }
  eng::World world;
};

TEST_F(ParticleSystemTest, OneCycleEmitsAtItsRateThenLiveParticlesFinish) {
  auto* ps = Make(false);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  Run(ps, 1.0f);
  // Ten per second over the one-second cycle gives 10. Emission has ended, but the system counts
  // as playing while particles are alive.
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  Run(ps, 3.0f);
  EXPECT_EQ(ps->particleCount(), 10);
  // 6.1 s have now passed. The last particle was emitted at 1.0 s and lives for 5 s, so all are
  // gone.
  Run(ps, 2.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());

  // Played again after it ended: a new cycle.
  ps->Play();
  Run(ps, 0.5f);
  EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesClearRemovesThemPlayWhileEmittingDoesNothing) {
  auto* ps = Make(true);
  ps->Play();
  Run(ps, 0.5f);
  ps->Play();  // no restart, no extra particles
  Run(ps, 2.0f);
  // 2.5 s at ten per second gives 25, and none has yet reached its 5 s lifetime. A restart by the
  // second Play would have changed the count.
  EXPECT_EQ(ps->particleCount(), 25);  // looping past its duration
  ps->Stop();
  // Stopping ends emission only, so the count holds and the system still plays until Clear removes
  // the particles.
  Run(ps, 1.0f);
  EXPECT_EQ(ps->particleCount(), 25);
  EXPECT_TRUE(ps->isPlaying());
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
  auto* ps = Make(true, 1000);
  ps->maxParticles = 30;
  ps->Play();
  Run(ps, 1.0f);
  EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndShrinkOverTheirLife) {
  // One particle per second in a one-second cycle gives a single particle with a life of 2 s.
  auto* ps = Make(false, 1, 2);
  ps->startSpeed = {3, 3};
  ps->spreadAngle = 0;  // straight up from the emitter
  ps->startSize = {0.4f, 0.4f};
  ps->endSizeScale = 0.5f;
  ps->startColor = {1, 1, 1, 1};
  ps->endColor = {1, 0, 0, 0};
  ps->gameObject().transform().SetPosition({5, 5});
  ps->Play();
  ps->Simulate(1.0f);  // emitted at the end of this second
  ASSERT_EQ(ps->particleCount(), 1);
  // The particle is now halfway through its life. It has risen 3 units from y = 5 to 8, green and
  // alpha are halfway from 1 to 0, and the size is 0.4 times 0.75, the midpoint of 1 and 0.5,
  // which is 0.3.
  ps->Simulate(1.0f);
  const auto& p = ps->particles()[0];
  EXPECT_NEAR(p.position.x, 5, 1e-5f);
  EXPECT_NEAR(p.position.y, 8, 1e-5f);
  eng::Color c = ps->ColorOf(p);
  EXPECT_NEAR(c.g, 0.5f, 1e-5f);
  EXPECT_NEAR(c.a, 0.5f, 1e-5f);
  EXPECT_NEAR(ps->SizeOf(p), 0.3f, 1e-5f);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  auto velocities = [&] {
    // The seed is set anew for each run, before the system is made, so that both runs draw the
    // same numbers.
    eng::RandomStreams::SetMasterSeed(99);
    auto* ps = Make(false, 20);
    ps->startSpeed = {1, 4};
    ps->Play();
    Run(ps, 1.0f);
    std::vector<float> out;
    // Folds both velocity components into one number, so that whole runs can be compared as plain
    // vectors.
    for (auto& p : ps->particles()) out.push_back(p.velocity.x + 10 * p.velocity.y);
    return out;
  };
  auto first = velocities();
  EXPECT_EQ(first.size(), 20u);
  EXPECT_EQ(velocities(), first);
  // The seed is global, so the default is put back for the tests that follow.
  eng::RandomStreams::SetMasterSeed(eng::RandomStreams::kDefaultMasterSeed);
}

TEST_F(ParticleSystemTest, RealTimeSystemPlaysWhileTheGameIsPaused) {
  eng::VirtualClock clock;
  eng::FrameLoop loop(world, clock);
  auto* paused = Make(true);
  auto* wallClock = Make(true);
  wallClock->unscaledTime = true;
  paused->Play();
  wallClock->Play();
  world.time().timeScale = 0;
  loop.Tick();
  // Ten ticks of 0.05 s make 0.5 s of real time, which is 5 particles at ten per second. Scaled
  // time stands still, so the other system emits none.
  for (int i = 0; i < 10; ++i) {
    clock.Advance(0.05);
    loop.Tick();
  }
  EXPECT_EQ(paused->particleCount(), 0);
  EXPECT_EQ(wallClock->particleCount(), 5);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsBeforeTheFirstFrameUpdate) {
  auto* o = world.CreateObject("fx");
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  auto* quiet = o->AddComponent<eng::ParticleSystem>();
  quiet->playOnAwake = false;  // set in the same frame it was added
  EXPECT_FALSE(ps->isEmitting());
  // The start waits for the update, so a caller can still clear playOnAwake after adding the
  // component.
  world.RunUpdate(0);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_FALSE(quiet->isEmitting());
}

TEST_F(ParticleSystemTest, DrawsOneSpritePerParticleAndNothingWithoutASprite) {
  auto* ps = Make(false);
  ps->Play();
  Run(ps, 0.5f);
  // Five particles are alive, but without a sprite there is nothing to draw, so the system reports
  // itself as not visible.
  EXPECT_FALSE(ps->IsVisible());
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->rect = {0, 0, 20, 20};
  ps->sprite = sprite;
  EXPECT_TRUE(ps->IsVisible());
  RecordingRenderer renderer(100, 100);
  eng::Screen screen(100, 100);
  eng::RenderContext ctx(renderer, nullptr, screen);
  ps->Draw(ctx);
  EXPECT_EQ(renderer.quads.size(), 5u);
}

}  // namespace
