/*
 * Checks toggles, toggle groups, buttons, canvas groups and sliders by sending pointer events to
 * the UI system and comparing state, looks and callbacks. The canvas has no scaler, so the
 * rectangles given to the helpers are also the screen positions to tap. Listeners write to small
 * logs, which show both which callbacks ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

class WidgetsTest : public UiFixture {
 protected:
  WidgetsTest() { canvas = MakeCanvas("canvas"); }
  // Down and Up at the same point with no movement between them, which a button or toggle takes as
  // a click.
  void Tap(Vec2 p) {
    ui->events().Process({PointerPhase::Down, PointerEvent::kMouseId, p, 0});
    ui->events().Process({PointerPhase::Up, PointerEvent::kMouseId, p, 0});
  }
  // Builds a background image with a check mark as its child. The start state is set quietly and
  // the listener is added last, so the log holds nothing from the set-up. The listener keeps a
  // copy of the name but only a pointer to the log, so the log must outlive the taps.
  Toggle& MakeToggle(const std::string& name, Rect r, ToggleGroup* group, bool on,
                     std::vector<std::string>* log) {
    Image& img = MakeImage(name, &canvas->gameObject(), r);
    Image& check = MakeImage(name + "_check", &img.gameObject(), {0, 0, 10, 10});
    // Leaves the mark out of hit testing, so taps land on the toggle's own image.
    check.raycastTarget = false;
    auto* t = img.gameObject().AddComponent<Toggle>();
    t->SetGraphic(&check);
    t->SetIsOnWithoutNotify(on);
    t->SetGroup(group);
    if (log)
      t->onValueChanged.AddListener(
          [log, name](bool v) { log->push_back(name + (v ? "+" : "-")); });
    return *t;
  }
  Canvas* canvas;
};

TEST_F(WidgetsTest, ToggleGroupKeepsExactlyOneOn) {
  GameObject* go = world.CreateObject("group", &canvas->gameObject());
  auto* group = go->AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  Toggle& a = MakeToggle("a", {0, 0, 100, 100}, group, true, &log);
  Toggle& b = MakeToggle("b", {100, 0, 100, 100}, group, false, &log);
  Toggle& c = MakeToggle("c", {200, 0, 100, 100}, group, false, &log);

  Tap({150, 50});
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(a.isOn());
  EXPECT_FALSE(c.isOn());
  // The toggle that loses its place reports first, then the one that was tapped.
  EXPECT_EQ(log, (std::vector<std::string>{"a-", "b+"}));
  // The check mark's enabled flag follows the toggle's state.
  EXPECT_TRUE(b.graphic()->enabled());
  EXPECT_FALSE(a.graphic()->enabled());

  log.clear();
  Tap({150, 50});  // the one that is on cannot be switched off
  EXPECT_TRUE(b.isOn());
  // The refused switch-off must not be announced either.
  EXPECT_TRUE(log.empty());

  // Lifting the rule lets the same tap leave the group with none on.
  group->allowSwitchOff = true;
  Tap({150, 50});
  EXPECT_FALSE(b.isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(log, (std::vector<std::string>{"b-"}));

  // From code: turning one on turns the others off, quietly when asked.
  log.clear();
  c.SetIsOn(true);
  // No toggle was on before c, so c's turn logged just "c+". Now a quietly takes over from c, and
  // c goes off without adding a "c-".
  a.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(c.isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"c+"}));
}

TEST_F(WidgetsTest, GroupWithoutSwitchOffTurnsItsFirstToggleOnWhenNoneIs) {
  GameObject* go = world.CreateObject("group", &canvas->gameObject());
  // While the group's object is inactive, both toggles can join in the off state. Activating it
  // applies the rule and turns on a, which joined first.
  go->SetActive(false);
  auto* group = go->AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle("a", {0, 0, 100, 100}, group, false, nullptr);
  Toggle& b = MakeToggle("b", {100, 0, 100, 100}, group, false, nullptr);
  go->SetActive(true);
  EXPECT_TRUE(a.isOn());
  EXPECT_FALSE(b.isOn());
}

TEST_F(WidgetsTest, ButtonListenersAndInteractable) {
  Image& img = MakeImage("b", &canvas->gameObject(), {0, 0, 100, 100});
  auto* b = img.gameObject().AddComponent<Button>();
  std::vector<int> calls;
  ListenerId one = b->onClick.AddListener([&] { calls.push_back(1); });
  ListenerId self = 0;
  // The lambda holds self by reference, because the id is assigned only after the lambda has been
  // made. By the first tap it has its value.
  self = b->onClick.AddListener([&] {
    calls.push_back(2);
    b->onClick.RemoveListener(self);  // runs once
  });
  b->onClick.AddListener([&] { calls.push_back(3); });
  Tap({50, 50});
  Tap({50, 50});
  // Listener 2 removes itself in the middle of the first call, and 3 must still run after it. The
  // first tap gives 1, 2, 3 and the second gives 1, 3.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
  b->onClick.RemoveListener(one);
  calls.clear();
  Tap({50, 50});
  EXPECT_EQ(calls, (std::vector<int>{3}));

  b->SetInteractable(false);
  Tap({50, 50});
  // The single entry from the tap before is still the only one, so the disabled button didn't call
  // listener 3.
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
  EXPECT_EQ(img.tint(), b->colors.disabled);

  b->SetInteractable(true);
  b->onClick.RemoveAllListeners();
  EXPECT_EQ(b->onClick.listenerCount(), 0u);
  Tap({50, 50});
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(WidgetsTest, PressedFeedbackByTintOrScale) {
  Image& img = MakeImage("b", &canvas->gameObject(), {0, 0, 100, 100});
  auto* b = img.gameObject().AddComponent<Button>();
  ui->events().Process({PointerPhase::Down, 0, {50, 50}, 0});
  // Checked between Down and Up, since the release brings the normal colour back.
  EXPECT_EQ(img.tint(), b->colors.pressed);
  ui->events().Process({PointerPhase::Up, 0, {50, 50}, 0});
  EXPECT_EQ(img.tint(), b->colors.normal);

  b->transition = Selectable::Transition::Scale;
  ui->events().Process({PointerPhase::Down, 0, {50, 50}, 0});
  ExpectVec(img.gameObject().transform().localScale(), {b->pressedScale, b->pressedScale});
  // No Up event follows, so disabling has to undo the scale by itself.
  b->SetEnabled(false);  // a button disabled while pressed gets its size back
  ExpectVec(img.gameObject().transform().localScale(), {1, 1});
}

TEST_F(WidgetsTest, CanvasGroupSwitchesWidgetsOff) {
  Image& img = MakeImage("b", &canvas->gameObject(), {0, 0, 100, 100});
  auto* b = img.gameObject().AddComponent<Button>();
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  // Set on the canvas, above the button; the button's own interactable flag isn't touched.
  group->interactable = false;
  EXPECT_FALSE(b->IsInteractable());
  auto* inner = img.gameObject().AddComponent<CanvasGroup>();
  // Stops the parent group from counting, which leaves the inner group with its default setting.
  inner->ignoreParentGroups = true;
  EXPECT_TRUE(b->IsInteractable());
}

TEST_F(WidgetsTest, SliderValueFillAndPointer) {
  RectTransform& root =
      MakeRect("slider", &canvas->gameObject(), {0, 0}, {0, 0}, {0, 0}, {400, 40}, {100, 100});
  // Gives the slider an image for the pointer to hit.
  root.gameObject().AddComponent<Image>();
  RectTransform& area =
      MakeRect("fill_area", &root.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  // Area and fill are stretched with zero size deltas, so the fill's width depends on its anchors
  // alone.
  RectTransform& fill = MakeRect("fill", &area.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  auto* s = root.gameObject().AddComponent<Slider>();
  s->SetFillRect(&fill);
  std::vector<float> heard;
  s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  s->SetRange(0, 10);
  s->SetValue(2.5f);
  // 2.5 of 10 puts the right anchor at 0.25, and a quarter of the 400 wide track is 100.
  EXPECT_NEAR(fill.anchorMax().x, 0.25f, 1e-5f);
  ExpectRect(fill.ScreenRect(), {100, 100, 100, 40});
  s->SetValue(99);
  // The value is clamped to the range before it is stored and announced, so listeners hear 10 and
  // not 99.
  EXPECT_EQ(s->value(), 10);
  s->SetWholeNumbers(true);
  s->SetValueWithoutNotify(3.4f);
  EXPECT_EQ(s->value(), 3);
  // Setting the range, switching to whole numbers at 10 and the quiet set to 3 add nothing to the
  // log.
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 10}));
  // Pressing at three quarters of the track sets the value there.
  ui->events().Process({PointerPhase::Down, 0, {400, 120}, 0});
  EXPECT_NEAR(s->value(), 8, 1e-5f);  // 7.5 rounded to a whole number
  ui->events().Process({PointerPhase::Move, 0, {140, 120}, 0});
  // Dragging goes on from the press: (140 - 100) / 400 is 0.1 of the track, which is 1.
  EXPECT_NEAR(s->value(), 1, 1e-5f);
  ui->events().Process({PointerPhase::Up, 0, {140, 120}, 0});
}

}  // namespace
}  // namespace eng::ui::test
