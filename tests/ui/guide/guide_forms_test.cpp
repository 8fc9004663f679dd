/*
 * Drives the tutorial overlay forms, the tip and effect forms and the dropped-cost item inside a
 * running game, one counted frame at a time. One game is started for the whole suite and kept in a
 * static pointer, so forms and targets outlive a test unless it removes them. A typical test opens
 * a form through the UI manager, feeds it pointer input or fires events, runs frames so that these
 * take effect, and then reads the form's public fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/game_events.h"
#include "data/stores/combat/guide_data.h"
#include "data/tables/dr_guide.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/templates/template_instantiator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "framework/resource/resource_asset_provider.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_group.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "support/started_game.h"
#include "ui/guide/ui_dropped_cost.h"
#include "ui/guide/ui_effect_form.h"
#include "ui/guide/ui_guide_drag_form.h"
#include "ui/guide/ui_guide_hint_form.h"
#include "ui/guide/ui_tips_form.h"

namespace Ombrel {
namespace {

std::string FormPath(const char* name) {
  return std::string("Assets/GameMain/UI/UIForms/") + name + ".json";
}

// A tutorial step with a text, a text height and a hole size.
struct GuideStep {
  DRGuide row;
  std::unique_ptr<Data::GuideData> data;
  // Builds a tab-separated table row and parses it as the game's own table would be.
  // GuideStep("Higher", 250) yields the columns "Higher", 250, 200, 120 after the fixed leading
  // ones. A constructor can't use ASSERT, so a failed parse is recorded and construction goes on.
  GuideStep(const std::string& des, int posY = 0, int w = 200, int h = 120) {
    std::string text = "\t1\tstep\t1\t0\t0\t0\t0\t0\t" + des + "\t" + std::to_string(posY) + "\t" +
                       std::to_string(w) + "\t" + std::to_string(h) + "\tform\t0\t0\t0\t0";
    EXPECT_TRUE(row.ParseDataRow(text, nullptr)) << text;
    // GuideData is given the address of row. Since row is declared before data, it is destroyed
    // after it and the pointer stays valid for the whole life of data.
    data = std::make_unique<Data::GuideData>(&row);
  }
};

class GuideForms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { game = new Testing::StartedGame("guide"); }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  // A fatal failure here keeps the test body from running against a game that didn't start.
  void SetUp() override { ASSERT_TRUE(game->started()); }

  template <class T>
  T* Open(const char* name, void* param) {
    // Opening yields a serial number, and the form is looked up by it after two frames. The result
    // is nullptr both when no form has that serial and when its logic is of another type, so
    // callers assert on it before use.
    int serial = GameEntry::UI->OpenUIForm(FormPath(name), "Guide", 50, false, param);
    game->Frames(2);
    fw::UIForm* form = GameEntry::UI->GetUIForm(serial);
    return form ? dynamic_cast<T*>(form->Logic()) : nullptr;
  }
  bool IsOpen(const char* name) { return GameEntry::UI->HasUIForm(FormPath(name)); }
  void CloseAll(const char* name) {
    for (fw::UIForm* f : GameEntry::UI->GetUIForms(FormPath(name))) GameEntry::UI->CloseUIForm(f);
    game->Frames(1);
  }
  // A 200 x 200 UI target at the middle of the screen, on its own canvas.
  eng::GameObject* MakeTarget() {
    // The target lives in the "Main" group while Open puts forms in "Guide". The caller has to
    // destroy it, because CloseAll removes forms alone.
    eng::GameObject* root = GameEntry::UI->GetUIGroup("Main")->Handle();
    eng::GameObject* o = game->host().world().CreateObject("drag_target", root);
    auto& rect = eng::ui::RectTransform::Of(*o);
    rect.SetSizeDelta({200, 200});
    game->Frames(1);
    return o;
  }
  void Pointer(eng::PointerPhase phase, eng::Vec2 at) {
    // One event is pushed per frame, so a press, a move and a release reach the form in three
    // successive frames.
    game->host().input().Push({phase, eng::PointerEvent::kMouseId, at, 0});
    game->Frames(1);
  }

  static Testing::StartedGame* game;
};
Testing::StartedGame* GuideForms::game = nullptr;

TEST_F(GuideForms, ADragFromInsideTheHoleEndsTheHintAndItClosesFiveFramesLater) {
  struct Case {
    const char* what;
    eng::Vec2 pressOffset;  // from the hole's centre
    eng::Vec2 drag;
    bool ends;
  };
  // The hole is 200 x 200 around the target's centre, so it reaches 100 px each way: {30, 30} lies
  // inside and {400, 600} outside. A press inside needs 2 px of travel to end the hint, one pixel
  // on each axis is too little, and a press outside doesn't count however long the drag.
  const Case cases[] = {
      {"inside, 2 px", {0, 0}, {2, 0}, true},
      {"inside, 1 px", {30, 30}, {1, -1}, false},
      {"outside, long", {400, 600}, {300, 300}, false},
  };
  for (const Case& c : cases) {
    eng::GameObject* target = MakeTarget();
    GuideStep step("Drag the gun onto the train");
    int closed = 0;
    auto* form = Open<UIGuideDragForm>(
        "UIGuideDragForm",
        UIGuideDragParam::Create(target, {0, 0}, step.data.get(), [&] { ++closed; }));
    ASSERT_NE(form, nullptr) << c.what;
    eng::Vec2 centre = eng::ui::RectTransform::Of(*target).ScreenRect().Center();
    eng::Vec2 press = centre + c.pressOffset;
    Pointer(eng::PointerPhase::Down, press);
    Pointer(eng::PointerPhase::Move, press + c.drag);
    Pointer(eng::PointerPhase::Up, press + c.drag);
    EXPECT_EQ(form->guideEnd, c.ends) << c.what;
    // One frame short of the delay the form is still open and the callback hasn't run, even though
    // guideEnd is already set for the first case. The three frames that follow carry the count
    // past the delay.
    game->Frames(UIGuideDragForm::kCloseDelayFrames - 1);
    EXPECT_TRUE(IsOpen("UIGuideDragForm")) << c.what;
    EXPECT_EQ(closed, 0) << c.what;
    game->Frames(3);
    EXPECT_EQ(IsOpen("UIGuideDragForm"), !c.ends) << c.what;
    EXPECT_EQ(closed, c.ends ? 1 : 0) << c.what;
    // Drags that didn't end the hint leave the form open. It is closed within the same pass
    // because its callback holds a reference to this pass's counter, and after the checks so that
    // this close can't affect them.
    CloseAll("UIGuideDragForm");
    game->host().world().Destroy(target);
  }
}

TEST_F(GuideForms, TheStepsTextShowsInItsFrameAndAnEmptyTextHidesTheFrame) {
  struct Case {
    const char* des;
    int posY;
    bool frameShown;
  };
  const Case cases[] = {{"Tap here", 0, true}, {"", 0, false}, {"Higher", 250, true}};
  for (const Case& c : cases) {
    eng::GameObject* target = MakeTarget();
    GuideStep step(c.des, c.posY);
    auto* form = Open<UIGuideHintForm>(
        "UIGuideHintForm", UIGuideParam::Create(target, step.data.get(), nullptr, nullptr));
    ASSERT_NE(form, nullptr);
    // An empty text hides the frame but is still written to the label, so no text of an earlier
    // step remains.
    EXPECT_EQ(form->panel.text.desGg->activeSelf(), c.frameShown) << c.des;
    EXPECT_EQ(form->panel.text.Des->text(), c.des);
    eng::Vec2 at = form->panel.text.desGg->transform().localPosition();
    // A height of 0 means the frame keeps its default position; any other value becomes its local
    // y, as 250 does in the last case.
    if (c.posY != 0)
      EXPECT_FLOAT_EQ(at.y, float(c.posY));
    else
      EXPECT_EQ(at, form->panel.text.desDefaultPosition);
    // The highlight takes the hole's size.
    EXPECT_FLOAT_EQ(form->Hint->rectTransform().size().x, 200);
    // The target is 200 high while the step's row says 120, so this value shows that the highlight
    // follows the target and not the row.
    EXPECT_FLOAT_EQ(form->Hint->rectTransform().size().y, 200);
    CloseAll("UIGuideHintForm");
    game->host().world().Destroy(target);
  }
}

TEST_F(GuideForms, WithoutAParameterTheGuideFormsSaySoAndStayEmpty) {
  // The capture has to exist before the forms open, since the errors are logged during opening.
  fw::LogCapture log;
  ASSERT_NE(Open<UIGuideDragForm>("UIGuideDragForm", nullptr), nullptr);
  ASSERT_NE(Open<UIGuideHintForm>("UIGuideHintForm", nullptr), nullptr);
  EXPECT_EQ(log.Count(fw::LogLevel::Error, "UIGuideDragParam is nil"), 1u);
  EXPECT_EQ(log.Count(fw::LogLevel::Error, "UIGuideParam is nil"), 1u);
  // Without a parameter the drag form must not start its closing countdown, so it is still open
  // eight frames later.
  game->Frames(8);
  EXPECT_TRUE(IsOpen("UIGuideDragForm"));
  CloseAll("UIGuideDragForm");
  CloseAll("UIGuideHintForm");
}

TEST_F(GuideForms, ATipThatComesWhileOneSlidesIsDropped) {
  auto* form = Open<UITipsForm>("UITipsForm", nullptr);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->fullTipsBg->activeSelf());
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  events.Fire(nullptr, TipsEventArgs::Create("Slots are full"));
  game->Frames(2);
  // This tip arrives two frames into the first one's slide. It is discarded, not queued: the first
  // text stays, and the background is hidden once that slide ends.
  events.Fire(nullptr, TipsEventArgs::Create("Second tip"));
  game->Frames(2);
  EXPECT_TRUE(form->fullTipsBg->activeSelf());
  EXPECT_EQ(form->tipText->text(), "Slots are full");
  // The game runs 60 frames a second. Two frames of the slide have already passed, so a full
  // slide's worth of frames surely reaches its end.
  game->Frames(int(UITipsForm::kMoveSeconds * 60));
  EXPECT_FALSE(form->fullTipsBg->activeSelf());
  // With the slide over, the form accepts tips again.
  events.Fire(nullptr, TipsEventArgs::Create("Third tip"));
  game->Frames(2);
  EXPECT_EQ(form->tipText->text(), "Third tip");
  CloseAll("UITipsForm");
}

TEST_F(GuideForms, TheUpgradeEffectPlaysOnceAtItsPointThenHides) {
  auto* form = Open<UIEffectForm>("UIEffectForm", nullptr);
  ASSERT_NE(form, nullptr);
  eng::GameObject& effect = form->equipUpgradeEffect->gameObject();
  EXPECT_FALSE(effect.activeSelf());
  fw::ModuleRegistry::Get<fw::EventPool>().Fire(
      nullptr, UIEffectEventArgs::Create(EnumUIEffectType::EquipUpgrade, {300, 500}));
  game->Frames(2);
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_NEAR(effect.transform().position().x, 300, 1e-3);
  // Sixty frames are one second, enough for the effect to play through and hide itself without a
  // further event.
  game->Frames(60);
  EXPECT_FALSE(effect.activeSelf());
  CloseAll("UIEffectForm");
}

TEST_F(GuideForms, ADroppedCostShowsItsNumberAndIsGoneASecondLater) {
  eng::World& world = game->host().world();
  eng::GameObject* root = GameEntry::UI->GetUIGroup("Main")->Handle();
  eng::TemplateInstantiator instantiator(world, fw::DefaultAssetProvider());
  eng::InstantiateResult made =
      instantiator.Instantiate("Assets/GameMain/UI/UIItems/UIDroppedCost.json", root);
  ASSERT_TRUE(made) << made.ErrorText();
  auto* cost = made.root->GetComponent<UIDroppedCost>();
  ASSERT_NE(cost, nullptr);
  ASSERT_NE(cost->costNum, nullptr);
  // The reference turns false when the object is destroyed, which a raw pointer couldn't show.
  // Nothing in the test destroys the item; PlayEffect has to bring that about.
  eng::Ref<eng::GameObject> alive(made.root);
  cost->PlayEffect(25);
  EXPECT_EQ(cost->costNum->text(), "25");
  game->Frames(54);  // 0.9 s
  EXPECT_TRUE(alive);
  // 54 + 12 = 66 frames, or 1.1 s, which is past the one-second life.
  game->Frames(12);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Ombrel
