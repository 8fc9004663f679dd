/*
 * Checks that the manager starts the first clip of each listed skeleton, looping on track 0 after
 * a random delay of zero to one second. Starting takes place in a world update, so the tests fill
 * the list first, run one update and then read the track entries. The random streams are seeded
 * for each test, which makes the delays repeatable. The last test has the list filled by a
 * template instead of by hand.
 */
#include "base/util/behaviours/scene_skeleton_anim_mananger.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/util/behaviours/scene_behaviours.h"
#include "engine/core/world.h"
#include "engine/random/random_streams.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/templates/template_instantiator.h"

namespace {

using nlohmann::json;

// Two clips; "idle" comes first.
eng::SkeletonDataPtr HeroData() {
  std::string error;
  auto data = eng::SkeletonData::Parse(json::parse(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "body", "bone": "root", "sprite": "Demo/body", "width": 1, "height": 1}],
    "animations": [{"name": "idle", "duration": 1}, {"name": "attack", "duration": 0.5}]
  })"),
                                       "hero", error);
  // An expectation does not stop the helper, so on a parse failure the parser's message is
  // reported and a null pointer is still returned.
  EXPECT_NE(data, nullptr) << error;
  return data;
}

class SceneSkeletonAnimManangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.CreateScene("Main");
    eng::RandomStreams::SetMasterSeed(5);
  }
  void TearDown() override {
    // The master seed is global, so it is put back for the tests that run after this fixture.
    eng::RandomStreams::SetMasterSeed(eng::RandomStreams::kDefaultMasterSeed);
  }

  eng::SkeletonAnimation* MakeSkeleton(const char* name, eng::SkeletonDataPtr data) {
    auto* s = world.CreateObject(name)->AddComponent<eng::SkeletonAnimation>();
    s->SetSkeletonData(std::move(data));
    return s;
  }
  // Starts the skeletons through a new manager and returns their delays in the order given. A
  // skeleton without an entry on track 0 yields -1, which lies outside the valid range and so
  // fails the caller's lower bound.
  std::vector<float> StartDelays(const std::vector<eng::SkeletonAnimation*>& skeletons) {
    auto* manager = world.CreateObject("Anims")->AddComponent<SceneSkeletonAnimMananger>();
    for (auto* s : skeletons) manager->skeletonAnimations.emplace_back(s);
    world.RunUpdate(0);
    std::vector<float> delays;
    for (auto* s : skeletons) {
      eng::TrackEntry* entry = s->animationState() ? s->animationState()->GetCurrent(0) : nullptr;
      delays.push_back(entry ? entry->delay : -1);
      if (entry) {
        EXPECT_EQ(entry->animationName(), "idle");
        EXPECT_TRUE(entry->loop);
      }
    }
    return delays;
  }

  eng::World world;
  eng::SkeletonDataPtr data = HeroData();
};

TEST_F(SceneSkeletonAnimManangerTest, QueuesTheFirstClipLoopingAfterARandomDelay) {
  std::vector<float> delays =
      StartDelays({MakeSkeleton("a", data), MakeSkeleton("b", data), MakeSkeleton("c", data)});
  for (float d : delays) {
    EXPECT_GE(d, 0.0f);
    EXPECT_LE(d, 1.0f);
  }
  // Delays that all agree would point to one shared draw instead of one for each skeleton.
  EXPECT_FALSE(delays[0] == delays[1] && delays[1] == delays[2]);
  // The same seed gives the same delays.
  eng::RandomStreams::SetMasterSeed(5);
  EXPECT_EQ(
      StartDelays({MakeSkeleton("d", data), MakeSkeleton("e", data), MakeSkeleton("f", data)}),
      delays);
}

TEST_F(SceneSkeletonAnimManangerTest, SkeletonsWithoutDataOrGoneAreSkipped) {
  eng::SkeletonAnimation* empty = MakeSkeleton("empty", nullptr);
  eng::SkeletonAnimation* gone = MakeSkeleton("gone", data);
  auto* manager = world.CreateObject("Anims")->AddComponent<SceneSkeletonAnimMananger>();
  manager->skeletonAnimations = {eng::Ref<eng::SkeletonAnimation>(empty),
                                 eng::Ref<eng::SkeletonAnimation>(gone)};
  // The list still holds a reference to the destroyed skeleton when the update runs; the manager
  // has to pass over it as well as over the one without data.
  world.DestroyImmediate(&gone->gameObject());
  world.RunUpdate(0);
  EXPECT_EQ(empty->animationState(), nullptr);
  // An empty list starts nothing.
  world.CreateObject("None")->AddComponent<SceneSkeletonAnimMananger>();
  world.RunUpdate(0);
}

TEST_F(SceneSkeletonAnimManangerTest, ListComesFromTheTemplateInOrder) {
  eng::RegisterSkeletonComponents();
  Ombrel::RegisterSceneBehaviourComponents();
  eng::MemoryAssetProvider assets;
  // The fixture holds its data as pointer to const, while the provider is given a non-const one,
  // hence the cast.
  assets.Add<eng::SkeletonData>("hero", std::const_pointer_cast<eng::SkeletonData>(data));
  eng::TemplateInstantiator instantiator(world, assets);
  json doc = {
      {"root",
       {{"name", "Stage"},
        {"components",
         {{{"type", "SceneSkeletonAnimMananger"}, {"skeletonAnimations", {"b", "a"}}}}},
        {"children",
         {{{"name", "a"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "hero"}}}}},
          {{"name", "b"},
           {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "hero"}}}}}}}}}};
  auto result = instantiator.InstantiateDocument(doc, "Assets/GameMain/Test/Stage.json", nullptr);
  ASSERT_TRUE(result) << result.ErrorText();
  auto* manager = result.root->GetComponent<SceneSkeletonAnimMananger>();
  ASSERT_EQ(manager->skeletonAnimations.size(), 2u);
  // The children are declared as a, b and the list names b, a: the list's own order must win.
  EXPECT_EQ(manager->skeletonAnimations[0]->gameObject().name(), "b");
  EXPECT_EQ(manager->skeletonAnimations[1]->gameObject().name(), "a");
  world.RunUpdate(0);
  EXPECT_NE(manager->skeletonAnimations[0]->animationState()->GetCurrent(0), nullptr);

  instantiator.logErrors = false;
  // A name that matches no object has to fail the whole instantiation, not leave an empty entry in
  // the list.
  doc["root"]["components"][0]["skeletonAnimations"] = {"missing"};
  EXPECT_FALSE(instantiator.InstantiateDocument(doc, "Assets/GameMain/Test/Stage.json", nullptr));
}

}  // namespace
