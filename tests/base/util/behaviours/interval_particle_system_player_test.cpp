#include "base/util/behaviours/interval_particle_system_player.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/util/behaviours/scene_behaviours.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/templates/template_instantiator.h"

namespace Ombrel {
namespace {

// A long single cycle, so a play shows as emitting until the test stops it.
class IntervalParticleSystemPlayerTest : public ::testing::Test {
 protected:
  IntervalParticleSystemPlayerTest() {
    world.CreateScene("Main");
    loop.maxFrameSeconds = 10;  // let one frame span several intervals
    particles = world.CreateObject("Sparks")->AddComponent<eng::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 100;
    player = world.CreateObject("Player")->AddComponent<IntervalParticleSystemPlayer>();
    player->interval = 1;
  }
  // Advances the clock and tells whether the effect was (re)played in that frame.
  bool Played(double seconds) {
    clock.Advance(seconds);
    loop.Tick();
    bool played = particles->isEmitting();
    particles->Stop();
    return played;
  }

  eng::World world;
  eng::VirtualClock clock;
  eng::FrameLoop loop{world, clock};
  eng::ParticleSystem* particles;
  IntervalParticleSystemPlayer* player;
};

TEST_F(IntervalParticleSystemPlayerTest, PlaysEveryIntervalOfRealTimeEvenWhilePaused) {
  player->particleSystemToPlay = particles;
  EXPECT_FALSE(Played(0));  // starts: first play one interval later
  EXPECT_FALSE(Played(0.5));
  EXPECT_TRUE(Played(0.5));
  EXPECT_FALSE(Played(0.9));
  world.time().timeScale = 0;  // the game is paused
  EXPECT_TRUE(Played(0.1));
  // Five intervals in one frame: a single play, the next one interval later.
  EXPECT_TRUE(Played(5));
  EXPECT_FALSE(Played(0.5));
  EXPECT_TRUE(Played(0.5));
}

TEST_F(IntervalParticleSystemPlayerTest, WithoutAParticleSystemTheTimerNeverMoves) {
  Played(0);
  double next = player->m_NextPlayTime;
  EXPECT_DOUBLE_EQ(next, 1);
  Played(3);
  EXPECT_DOUBLE_EQ(player->m_NextPlayTime, next);
  player->particleSystemToPlay = particles;  // set later: the overdue play comes at once
  EXPECT_TRUE(Played(0.1));
}

TEST_F(IntervalParticleSystemPlayerTest, FieldsComeFromTheTemplate) {
  eng::RegisterParticleComponents();
  RegisterSceneBehaviourComponents();
  eng::MemoryAssetProvider assets;
  eng::TemplateInstantiator instantiator(world, assets);
  nlohmann::json doc = {
      {"root",
       {{"name", "Fountain"},
        {"components",
         {{{"type", "IntervalParticleSystemPlayer"},
           {"interval", 2.5},
           {"particleSystemToPlay", "fx"}}}},
        {"children", {{{"name", "fx"}, {"components", {{{"type", "ParticleSystem"}}}}}}}}}};
  auto result =
      instantiator.InstantiateDocument(doc, "Assets/GameMain/Test/Fountain.json", nullptr);
  ASSERT_TRUE(result) << result.ErrorText();
  auto* fromTemplate = result.root->GetComponent<IntervalParticleSystemPlayer>();
  EXPECT_FLOAT_EQ(fromTemplate->interval, 2.5f);
  EXPECT_EQ(fromTemplate->particleSystemToPlay.Get(),
            result.root->Find("fx")->GetComponent<eng::ParticleSystem>());
}

}  // namespace
}  // namespace Ombrel
