/*
 * Plays skeletons as components inside a world and checks where their bones land, which time moves
 * them and what templates and the data parser accept. The fixture joins a world, a skeleton system
 * and a frame loop to a virtual clock; Tick moves that clock and then runs one frame, which
 * advances the skeletons. Tests either add components by hand and give them the shared arm data,
 * or build them from JSON documents. The last two tests need no world and check the parser alone.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_system.h"
#include "engine/templates/template_instantiator.h"
#include "engine/ui/rect_transform.h"
#include "skeleton_fixture.h"

namespace {

using nlohmann::json;

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // The clock has to move before the frame runs, or the frame would see no elapsed time.
  void Tick(float seconds) {
    clock.Advance(seconds);
    loop.Tick();
  }
  // The order of these members matters: system and loop are constructed from world, so it is built
  // before them and destroyed after them.
  eng::World world;
  eng::SkeletonSystem system{world};
  eng::VirtualClock clock;
  eng::FrameLoop loop{world, clock};
  eng::SkeletonDataPtr data = skeleton_test::ArmData();
};

TEST_F(SkeletonAnimationTest, BoneWorldPositionFollowsTheParentTransforms) {
  eng::GameObject* train = world.CreateObject("train");
  train->transform().SetLocalPosition({10, 0});
  train->transform().SetLocalRotation(90);
  train->transform().SetLocalScale({2, 2});
  eng::GameObject* unit = world.CreateObject("unit_skeleton", train);
  unit->transform().SetLocalPosition({1, 0});
  auto* anim = unit->AddComponent<eng::SkeletonAnimation>();
  anim->SetSkeletonData(data);
  // Setup pose: hand at (1, 1) in skeleton space; unit at (1, 0) under a parent at (10, 0)
  // turned 90 degrees and scaled 2: world = (10, 0) + rot90(2 * (2, 1)) = (8, 4).
  eng::Slot* bullet = anim->skeleton()->FindSlot("bullet");
  ASSERT_NE(bullet, nullptr);
  // Read before any frame has run: setting the data is enough to give the setup pose.
  eng::Vec2 p = anim->SlotWorldPosition(*bullet);
  EXPECT_NEAR(p.x, 8, 1e-4f);
  EXPECT_NEAR(p.y, 4, 1e-4f);
  // The attack clip turns the arm to 0 degrees at its end: hand at (2, 0) -> world (10, 6).
  anim->animationState()->SetAnimation(0, "attack", false);
  Tick(0);
  // Three steps make 0.6 s, beyond the clip's 0.5 s, so its last frame is held. The hand is then
  // at (3, 0) in the train's space, scaled to (6, 0), turned to (0, 6) and moved to (10, 6).
  Tick(0.2f);
  Tick(0.2f);
  Tick(0.2f);
  p = anim->SlotWorldPosition(*bullet);
  EXPECT_NEAR(p.x, 10, 1e-4f);
  EXPECT_NEAR(p.y, 6, 1e-4f);
}

TEST_F(SkeletonAnimationTest, AdvancesInTheFrameByScaledOrRealTime) {
  auto* scaled = world.CreateObject("scaled")->AddComponent<eng::SkeletonAnimation>();
  auto* real = world.CreateObject("real")->AddComponent<eng::SkeletonAnimation>();
  real->unscaledTime = true;
  auto* slow = world.CreateObject("slow")->AddComponent<eng::SkeletonAnimation>();
  slow->timeScale = 0.5f;
  // The three share one data object, yet each has its own state and track time.
  for (auto* s : {scaled, real, slow}) {
    s->SetSkeletonData(data);
    s->animationState()->SetAnimation(0, "idle", true);
  }
  EXPECT_EQ(system.playerCount(), 3u);
  Tick(0);
  world.time().timeScale = 0;  // the game paused
  Tick(0.1f);
  // World time gives 0 s for this frame, while the unscaled skeleton still gets the real 0.1 s.
  EXPECT_FLOAT_EQ(scaled->animationState()->GetCurrent(0)->trackTime(), 0);
  EXPECT_NEAR(real->animationState()->GetCurrent(0)->trackTime(), 0.1f, 1e-5f);
  world.time().timeScale = 1;
  Tick(0.1f);
  EXPECT_NEAR(scaled->animationState()->GetCurrent(0)->trackTime(), 0.1f, 1e-5f);
  // The paused frame added nothing here, and this one counts at half speed: 0.1 * 0.5 = 0.05.
  EXPECT_NEAR(slow->animationState()->GetCurrent(0)->trackTime(), 0.05f, 1e-5f);

  // Inactive skeletons stand still; destroyed ones leave the system.
  scaled->gameObject().SetActive(false);
  Tick(0.1f);
  EXPECT_NEAR(scaled->animationState()->GetCurrent(0)->trackTime(), 0.1f, 1e-5f);
  world.Destroy(&real->gameObject());
  Tick(0.1f);
  // Just "slow" remains: "real" is destroyed, and the inactive "scaled" is not counted either.
  EXPECT_EQ(system.playerCount(), 1u);
}

TEST_F(SkeletonAnimationTest, ACallbackMayReplaceTheSkeletonDataWhileItAdvances) {
  auto* anim = world.CreateObject("unit")->AddComponent<eng::SkeletonAnimation>();
  anim->SetSkeletonData(data);
  anim->animationState()->SetAnimation(0, "attack", false);
  int fired = 0;
  anim->animationState()->Event.Add([&](eng::TrackEntry&, const eng::EventData&) {
    ++fired;
    // This replaces the running state from inside its own update, so the code that advances it has
    // to bear the change. The listener belonged to the old state and does not fire again, and the
    // new state starts with an empty track.
    anim->SetSkeletonData(data);  // a fresh state, as a unit shown again gets
  });
  Tick(0);
  Tick(0.3f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(anim->animationState()->GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, FillFlashAndTintGoThroughTheFillMaterial) {
  auto* anim = world.CreateObject("unit")->AddComponent<eng::SkeletonAnimation>();
  anim->SetFillColor(eng::Color::White());
  anim->SetFillPhase(0.7f);
  ASSERT_NE(anim->skeletonMaterial, nullptr);
  EXPECT_EQ(anim->skeletonMaterial->effect(), eng::MaterialEffect::FillFlash);
  EXPECT_FLOAT_EQ(anim->skeletonMaterial->GetFloat("_FillPhase"), 0.7f);
  auto* other = world.CreateObject("other")->AddComponent<eng::SkeletonAnimation>();
  other->SetFillPhase(0);
  EXPECT_NE(other->skeletonMaterial, anim->skeletonMaterial);  // each skeleton flashes on its own
}

TEST_F(SkeletonAnimationTest, TemplatesMakeSkeletonsAndRefuseUnknownClips) {
  // The component types have to be registered before a document names them.
  eng::RegisterSkeletonComponents();
  eng::MemoryAssetProvider assets;
  // The provider is given a pointer to non-const SkeletonData, so the const of the shared pointer
  // is cast away for it.
  assets.Add<eng::SkeletonData>("arm", std::const_pointer_cast<eng::SkeletonData>(data));
  eng::TemplateInstantiator builder(world, assets);
  eng::InstantiateResult ok =
      builder.InstantiateDocument(json::parse(R"({"root": {"name": "unit", "children": [
      {"name": "unit_skeleton", "components": [{"type": "SkeletonAnimation", "skeleton": "arm", "skin": "red",
        "animation": "idle", "loop": true, "timeScale": 2, "order": 5, "fill": true}]}]}})"),
                                  "Unit.json", nullptr);
  ASSERT_TRUE(ok) << ok.ErrorText();
  auto* anim = ok.root->Find("unit_skeleton")->GetComponent<eng::SkeletonAnimation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->sortingOrder(), 5);
  EXPECT_FLOAT_EQ(anim->timeScale, 2);
  EXPECT_EQ(anim->skeleton()->skin()->name, "red");
  EXPECT_EQ(anim->animationState()->GetCurrent(0)->animationName(), "idle");
  EXPECT_TRUE(anim->animationState()->GetCurrent(0)->loop);
  // "fill": true is enough to get this material; the document names neither a colour nor a phase.
  EXPECT_EQ(anim->skeletonMaterial->effect(), eng::MaterialEffect::FillFlash);

  eng::InstantiateResult ui =
      builder.InstantiateDocument(json::parse(R"({"root": {"name": "card", "components": [
      {"type": "SkeletonGraphic", "skeleton": "arm", "animation": "attack", "loop": false, "scale": 80,
       "unscaledTime": true}]}})"),
                                  "Card.json", nullptr);
  ASSERT_TRUE(ui) << ui.ErrorText();
  auto* graphic = ui.root->GetComponent<eng::SkeletonGraphic>();
  ASSERT_NE(graphic, nullptr);
  // The document asks for no rect transform, so building the graphic has to bring one along.
  EXPECT_NE(eng::ui::RectTransform::Find(*ui.root), nullptr);
  EXPECT_FLOAT_EQ(graphic->scale, 80);
  EXPECT_TRUE(graphic->unscaledTime);
  EXPECT_FALSE(graphic->animationState()->GetCurrent(0)->loop);
  // The SkeletonAnimation built above and this SkeletonGraphic both count as players of the one
  // system.
  EXPECT_EQ(system.playerCount(), 2u);

  struct Case {
    // Spliced in behind the "type" key and its comma, so it has to hold bare object members
    // without braces.
    const char* fields;
    const char* error;
  } cases[] = {
      {R"("skeleton": "arm", "animation": "walk")", "skeleton 'arm' has no animation 'walk'"},
      {R"("skeleton": "leg")", "field 'skeleton': missing skeleton data 'leg'"},
      {R"("animation": "idle")", "missing field 'skeleton'"},
      {R"("skeleton": "arm", "skin": "blue")", "has no skin 'blue'"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fields);
    std::string doc =
        std::string(R"({"root": {"name": "m", "components": [{"type": "SkeletonAnimation", )") +
        c.fields + "}]}}";
    eng::InstantiateResult r =
        builder.InstantiateDocument(json::parse(doc), "Monster.json", nullptr);
    EXPECT_FALSE(r);
    EXPECT_NE(r.ErrorText().find(c.error), std::string::npos) << r.ErrorText();
  }
}

// Parse answers with null and fills the error text. Examples of broken rules are an event at 0.7 s
// in a clip of 0.5 s and a key at 0.2 s listed after one at 0.5 s. A misspelt key or a number
// written as a string is refused too, not skipped.
TEST(SkeletonData, BrokenFilesAreRefusedWithTheSkeletonAndPlaceNamed) {
  struct Case {
    const char* doc;
    const char* error;
  } cases[] = {
      {R"({"bones": []})", "Skeleton 's': has no bones"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})",
       "bone 'b': parent 'c' is not a bone listed before it"},
      {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "only the first bone may have no parent"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
       "slot 's': no bone 'x'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "gone"}]})",
       "its attachment 'gone' is not in the default skin"},
      {R"({"bones": [{"name": "a", "rotaton": 3}]})", "bone 'a': unknown key 'rotaton'"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 0.5,
          "events": [{"name": "attack", "time": 0.7}]}]})",
       "animation 'x': a key or event lies after the duration"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "bones": {"a": {"rotate": [
          {"time": 0.5, "angle": 1}, {"time": 0.2, "angle": 2}]}}}]})",
       "keys must be in time order"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "bones": {"b": {}}}]})",
       "bone 'b': no such bone"},
      {R"({"bones": [{"name": "a", "x": "1"}]})", "'x' must be a number"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.doc);
    std::string error;
    EXPECT_EQ(eng::SkeletonData::Parse(json::parse(c.doc), "s", error), nullptr);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(SkeletonData, ClipLengthsComeFromTheDataOrTheLastKey) {
  std::string error;
  auto data = eng::SkeletonData::Parse(json::parse(R"({"bones": [{"name": "a"}], "animations": [
      {"name": "given", "duration": 2},
      {"name": "keyed", "events": [{"name": "e", "time": 0.4}],
       "bones": {"a": {"translate": [{"time": 0, "x": 0}, {"time": 0.75, "x": 1}]}}}]})"),
                                       "s", error);
  ASSERT_NE(data, nullptr) << error;
  EXPECT_FLOAT_EQ(data->FindAnimation("given")->duration, 2);
  // Without a duration the latest time counts: the key at 0.75 s lies after the event at 0.4 s.
  EXPECT_FLOAT_EQ(data->FindAnimation("keyed")->duration, 0.75f);
  EXPECT_EQ(data->animations().front().name, "given");  // file order kept
}

}  // namespace
