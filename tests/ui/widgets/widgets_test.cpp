/*
 * Tests the small widgets at three levels. Button look, hold, touch area, child removal and line
 * drawing run on bare objects in an empty world, with the handlers called directly and time passed
 * in by hand. The safe-area arithmetic is tested as plain functions. The closing popup and the
 * fitted form need real input, layout and opening, so they run in a started game whose forms come
 * from the JSON templates below.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "framework/log/log.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"
#include "support/started_game.h"
#include "ui/widgets/ui_btn_bg_effect.h"
#include "ui/widgets/ui_btn_hold.h"
#include "ui/widgets/ui_custom_image.h"
#include "ui/widgets/ui_sefa_area_adapt.h"
#include "ui/widgets/ui_utility.h"

namespace Ombrel {
namespace {

class Widgets : public ::testing::Test {
 protected:
  // Asking for the RectTransform right away makes sure that every object made here has one before
  // other components are added.
  eng::GameObject* Make(const char* name, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = world.CreateObject(name, parent);
    eng::ui::RectTransform::Of(*o);
    return o;
  }
  eng::World world;
  eng::ui::PointerEventData press;
};

TEST_F(Widgets, PressedLookOnlyOnAnInteractableButtonAndRestoredOnDisable) {
  eng::GameObject* button = Make("btn");
  auto* btn = button->AddComponent<eng::ui::Button>();
  auto* base = Make("base", button)->AddComponent<eng::ui::Image>();
  auto* pressed = Make("pressed", button)->AddComponent<eng::ui::Image>();
  // The offset of the pressed picture, -6, is what the label has to move by while the button is
  // held.
  pressed->gameObject().transform().SetLocalPosition({0, -6});
  eng::GameObject* label = Make("label", button);
  auto* effect = button->AddComponent<UIBtnBgEffect>();
  effect->btnBaseImg = base;
  effect->btnBg = pressed;
  effect->goInBtn = label;
  effect->SetEnabled(false);
  effect->SetEnabled(true);  // enabling restores the normal look
  ASSERT_FALSE(pressed->gameObject().activeSelf());

  // The press is sent straight to the effect, past the button, so the effect itself has to check
  // whether the button takes input.
  btn->SetInteractable(false);
  effect->OnPointerDown(press);
  EXPECT_TRUE(base->gameObject().activeSelf()) << "a button that takes no input keeps its look";
  EXPECT_FALSE(pressed->gameObject().activeSelf());

  btn->SetInteractable(true);
  effect->OnPointerDown(press);
  EXPECT_FALSE(base->gameObject().activeSelf());
  EXPECT_TRUE(pressed->gameObject().activeSelf());
  EXPECT_EQ(label->transform().localPosition().y, -6);

  // No release is sent: disabling alone has to bring back the picture and the label's position, or
  // a button hidden while pressed would come back looking pressed.
  effect->SetEnabled(false);
  EXPECT_TRUE(base->gameObject().activeSelf()) << "disabling a pressed button restores it";
  EXPECT_FALSE(pressed->gameObject().activeSelf());
  EXPECT_EQ(label->transform().localPosition().y, 0);
}

TEST_F(Widgets, HoldRepeatsAfterTheDelayThenEveryInterval) {
  eng::GameObject* button = Make("btn");
  button->AddComponent<eng::ui::Button>();
  auto* hold = button->AddComponent<UIBtnHold>();
  std::vector<int> firedAt;
  int tick = 0;
  // Notes the tick at which each call happens; tick is captured by reference, so the loops below
  // have to count in this same variable.
  hold->SetHoldBtn([&] { firedAt.push_back(tick); }, 0.25f);
  hold->preHoldTime = 0.5f;
  hold->currentDuration = 0.25f;
  hold->OnPointerDown(press);
  // Four ticks of 0.125 use up the 0.5 delay, and tick 4 also counts towards the first interval.
  // Tick 5 completes 0.25 and fires, then every second tick does. All these values are exact in
  // binary, so rounding can't move a call to another tick.
  for (tick = 1; tick <= 10; ++tick) hold->Tick(0.125f);
  // The interval starts running in the frame the 0.5 s delay runs out (tick 4), then one every
  // interval.
  EXPECT_EQ(firedAt, (std::vector<int>{5, 7, 9}));
  hold->OnPointerUp(press);
  firedAt.clear();
  for (tick = 1; tick <= 4; ++tick) hold->Tick(0.125f);
  EXPECT_TRUE(firedAt.empty()) << "nothing while not held";
}

TEST_F(Widgets, TouchAreaFollowsTheRigidBodysShapesAndOtherwiseTheImage) {
  // Local to the test, so it is destroyed before the fixture's world that it was built on.
  eng::PhysicsWorld physics(world);
  eng::GameObject* canvas = Make("canvas");
  canvas->AddComponent<eng::ui::Canvas>();
  eng::GameObject* plain = Make("plain", canvas);
  plain->AddComponent<eng::ui::Image>();
  auto* plainFilter = plain->AddComponent<UICustomImage>();
  eng::GameObject* shaped = Make("shaped", canvas);
  eng::ui::RectTransform::Of(*shaped).SetSizeDelta({200, 200});
  shaped->AddComponent<eng::ui::Image>();
  shaped->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Static);
  // A circle of radius 50 in a square of 200: the corners belong to the rectangle but not to the
  // shape.
  shaped->AddComponent<eng::CircleCollider2D>()->SetRadius(50);
  auto* shapedFilter = shaped->AddComponent<UICustomImage>();
  const eng::Vec2 centre = eng::ui::RectTransform::Of(*shaped).ScreenRect().Center();

  EXPECT_TRUE(plainFilter->IsRaycastLocationValid(centre + eng::Vec2{90, 90}))
      << "no body: the image's own test";
  EXPECT_TRUE(shapedFilter->IsRaycastLocationValid(centre));
  // 40 from the centre is inside the radius of 50. The next point, at (80, 80), is about 113 away,
  // yet still inside the square, which reaches 100 to each side.
  EXPECT_TRUE(shapedFilter->IsRaycastLocationValid(centre + eng::Vec2{0, 40}));
  EXPECT_FALSE(shapedFilter->IsRaycastLocationValid(centre + eng::Vec2{80, 80}))
      << "in the rect, off the circle";
}

TEST_F(Widgets, DeferredDestroyKeepsTheChildrenCountedUntilTheFrameEnds) {
  eng::GameObject* list = Make("list");
  for (const char* name : {"a", "b", "c"}) Make(name, list);
  // With false the children are only marked, so code that counts them in the same frame still sees
  // all three.
  UIUtility::DestroyChildren(*list, false);
  EXPECT_EQ(list->childCount(), 3u);
  world.FlushDestroyed();
  EXPECT_EQ(list->childCount(), 0u);

  for (const char* name : {"a", "b"}) Make(name, list);
  UIUtility::DestroyChildren(*list, true);
  world.FlushDestroyed();
  EXPECT_EQ(list->childCount(), 0u);
}

// The angle is measured from straight down, turning negative towards the right. A zero vector has
// no direction and gives 0.
TEST_F(Widgets, LineTurnsFromTheDownwardDirection) {
  struct Case {
    eng::Vec2 d;
    float angle;
  };
  for (Case c :
       {Case{{0, -5}, 0}, Case{{5, 0}, -90}, Case{{-5, 0}, 90}, Case{{0, 5}, 180}, Case{{0, 0}, 0}})
    EXPECT_NEAR(UIUtility::LineAngle(c.d), c.angle, 1e-3) << c.d.x << "," << c.d.y;
  eng::GameObject* line = Make("line");
  // From (10, 10) to (10, 110) is straight up, a half turn, and the length is 110 - 10 = 100. -180
  // and the 180 above are the same orientation.
  UIUtility::DrawLine(*line, {10, 10}, {10, 110});
  EXPECT_NEAR(line->transform().localRotation(), -180, 1e-3);
  EXPECT_EQ(eng::ui::RectTransform::Of(*line).sizeDelta().y, 100);
  EXPECT_EQ(line->transform().localPosition().x, 0) << "the object is not moved";
}

TEST(SafeArea, OffsetsAndAdaptScaleFollowTheScreenAndItsSafeArea) {
  const eng::Vec2 reference{750, 1560};
  struct Case {
    const char* name;
    eng::Vec2 screen;
    eng::Rect safe;
    float offsetMaxX, offsetMaxY;
    std::optional<float> scale;
  };
  // Canvas units per pixel when 1080 pixels of width are fitted to 750 units.
  const float k = 750.0f / 1080;
  // The notch leaves 2240 pixels, about 1555.56 units of 1625, so the top moves by -69.44; 2240 /
  // 1080 is 2.074, under the 2.08 limit, so the content shrinks to about 0.997. With 2300 pixels
  // the ratio is 2.13 and the scale stays unset. The 16:9 canvas is 1333.33 units high but is
  // counted as 1333, which leaves an offset of 0.33.
  for (const Case& c : {
           Case{"full screen", {1080, 2340}, {0, 0, 1080, 2340}, 0, 0, std::nullopt},
           Case{"notch",
                {1080, 2340},
                {0, 0, 1080, 2240},
                0,
                2240 * k - 1625,
                2240.0f * 750 / 1560 / 1080},
           Case{"tall notch", {1080, 2340}, {0, 0, 1080, 2300}, 0, 2300 * k - 1625, std::nullopt},
           Case{"16:9",
                {1080, 1920},
                {0, 0, 1080, 1920},
                0,
                1920 * k - 1333,
                1920.0f * 750 / 1560 / 1080},
           Case{"ratio 2.08", {1000, 2080}, {0, 0, 1000, 2080}, 0, 0, std::nullopt},
       }) {
    SCOPED_TRACE(c.name);
    std::optional<SafeAreaFit> fit = FitSafeArea(c.screen, c.safe, reference, 0);
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->offsetMax.x, c.offsetMaxX, 0.01);
    EXPECT_NEAR(fit->offsetMax.y, c.offsetMaxY, 0.01);
    EXPECT_EQ(fit->offsetMin.x, 0);
    std::optional<float> scale = AdaptScale(c.safe);
    // Both sides must agree on having a value before either is read.
    ASSERT_EQ(scale.has_value(), c.scale.has_value());
    if (scale) {
      EXPECT_NEAR(*scale, *c.scale, 1e-5);
    }
  }
  // Without a width there is no ratio to compute, so no fit is returned; the same goes for the
  // scale of an empty area.
  EXPECT_FALSE(FitSafeArea({0, 2340}, {0, 0, 0, 2340}, reference, 0).has_value())
      << "a window without width";
  EXPECT_FALSE(AdaptScale({0, 0, 0, 0}).has_value());
}

// ---- In the running game: a popup over a form, a form fitted to the safe area ----

constexpr const char* kPopupForm = R"({"root": {"name": "PopupForm", "components": [
  {"type": "RectTransform"}, {"type": "GuiFormEx"}, {"type": "UIBehavior"}],
  "children": [{"name": "popup", "components": [
    {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [400, 400]},
    {"type": "Image"}, {"type": "UIPopupClose"}],
    "children": [{"name": "inner", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}]}]}]}})";

constexpr const char* kSafeForm = R"({"root": {"name": "SafeForm", "components": [
  {"type": "RectTransform"}, {"type": "GuiFormEx"}, {"type": "UIBehavior"}, {"type": "UISefaAreaAdapt"}],
  "children": [{"name": "adapt", "components": [{"type": "RectTransform"}]}]}})";

// One started game serves all tests here. It is held in a static pointer because the suite's
// set-up and tear-down are static.
class WidgetsInGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game = new Testing::StartedGame("widgets");
    // The tests use forms of their own: the home screen the game opens (with a tutorial mask
    // that takes touches) goes first.
    GameEntry::UI->CloseAllLoadedUIForms();
    game->Frames(2);
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  void TearDown() override {
    // The listener refers to a vector inside the test that has just ended, so it is removed before
    // closing the forms could play anything.
    SoundExtension::SetStartListener(nullptr);
    GameEntry::UI->CloseAllLoadedUIForms();
    game->Frames(2);
  }
  // Writes the template as an asset, opens it and waits for it to load. Returns null unless
  // exactly one form of that asset is open, so one left over from before is noticed as well.
  eng::GameObject* Open(const char* name, const char* json) {
    std::string asset = game->WriteTemplate(name, json);
    GameEntry::UI->OpenUIForm(asset, "Popup", 50);
    game->Frames(3);
    auto forms = GameEntry::UI->GetUIForms(asset);
    return forms.size() == 1 ? forms.front()->Handle() : nullptr;
  }
  static inline Testing::StartedGame* game = nullptr;
};

TEST_F(WidgetsInGame, ATapInsideKeepsThePopupAndTheFirstTapOutsideHidesItWithOneSound) {
  ASSERT_TRUE(game->started());
  eng::GameObject* form = Open("PopupForm", kPopupForm);
  ASSERT_NE(form, nullptr);
  eng::GameObject* popup = form->Find("popup");
  ASSERT_NE(popup, nullptr);
  std::vector<int> sounds;
  SoundExtension::SetStartListener([&](int id, bool) { sounds.push_back(id); });

  // Press and release go into separate frames, so that the game handles them as two steps, as with
  // a real finger.
  auto tap = [&](eng::Vec2 at) {
    game->host().input().Push({eng::PointerPhase::Down, 0, at, 0});
    game->Frames(1);
    game->host().input().Push({eng::PointerPhase::Up, 0, at, 0});
    game->Frames(1);
  };
  // The middle of the 1080x2340 screen, where the popup is anchored.
  const eng::Vec2 centre{540, 1170};
  tap(centre);
  // A canvas unit is 1.44 pixels, so the popup reaches 288 pixels from the centre and its child
  // 72. 100 pixels off is between the two.
  tap({centre.x + 100, centre.y + 100});  // on the popup's own image, off its child
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_TRUE(sounds.empty());
  tap({60, 60});
  EXPECT_FALSE(popup->activeSelf());
  // The popup is already hidden, so this second tap must not play the sound again.
  tap({60, 60});
  // The braces make a list holding the single id 36, not 36 elements.
  EXPECT_EQ(sounds, std::vector<int>{36});
}

TEST_F(WidgetsInGame, AFormFitsTheSafeAreaInUnitsOfTheFormRootAndShrinksItsContent) {
  ASSERT_TRUE(game->started());
  eng::Screen& screen = game->host().screen();
  const eng::Rect full = screen.safeArea();
  // Set before opening, as the form is fitted then, and put back right after it, ahead of the
  // assertions, so that a failure can't leave the notch for other tests.
  screen.SetSafeArea({0, 0, 1080, 2240});  // a notch of 100 pixels at the top
  fw::LogCapture log;
  eng::GameObject* form = Open("SafeForm", kSafeForm);
  screen.SetSafeArea(full);
  ASSERT_NE(form, nullptr);
  const float k = 750.0f / 1080;
  auto& rect = eng::ui::RectTransform::Of(*form);
  EXPECT_NEAR(rect.offsetMax().x, 0, 0.01);
  // The same figures as the notch case of the SafeArea test, about -69.44 here and 0.997 for the
  // child's scale, now reached through the component.
  EXPECT_NEAR(rect.offsetMax().y, 2240 * k - 1625, 0.01);
  EXPECT_NEAR(form->Find("adapt")->transform().localScale().x, 2240.0f * 750 / 1560 / 1080, 1e-4);
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Debug, "offsetMin: (0.00, 0.00), offsetMax:(0.00, -69.44)"));
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u) << "the form root's scaler was found";
}

}  // namespace
}  // namespace Ombrel
