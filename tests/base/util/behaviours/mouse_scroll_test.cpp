/*
 * Checks that a scroll view follows the mouse while the pointer is over it. The fixture wires a
 * MouseScroll to a scroll rect by hand, and ScrollWithMouseAt sends one pointer move through input
 * and a world update, then returns the normalized position that results.
 */
#include "base/util/behaviours/mouse_scroll.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace Ombrel {
namespace {

using eng::ui::RectTransform;

// A 300 x 300 view with its lower-left corner at (100, 100) on the screen and its pivot there,
// over a 900 x 900 content.
class MouseScrollTest : public ::testing::Test {
 protected:
  MouseScrollTest() : screen(1080, 2340) {
    world.SetService<eng::Screen>(&screen);
    world.SetService<eng::Input>(&input);
    ui = std::make_unique<eng::ui::UiSystem>(world);
    eng::GameObject* canvas = world.CreateObject("canvas");
    canvas->AddComponent<eng::ui::Canvas>();
    view = &Rect("view", canvas, {300, 300}, {100, 100});
    content = &Rect("content", &view->gameObject(), {900, 900}, {0, 0});
    scroll = view->gameObject().AddComponent<eng::ui::ScrollRect>();
    scroll->SetContent(content);
    // Unrestricted movement keeps the scroll rect from pulling the content back into bounds, so
    // the unclamped 1.25 can be read back.
    scroll->movementType = eng::ui::ScrollRect::MovementType::Unrestricted;
    follow = world.CreateObject("follow")->AddComponent<MouseScroll>();
    follow->m_ScrollRect = scroll;
    follow->m_ScrollRectTransform = view;
    follow->m_OverrideScrolling = true;
    // The start differs from what the tested points would give, so an unchanged 0.25 proves that
    // no scrolling took place.
    scroll->SetNormalizedPosition({0.25f, 0.25f});
  }
  RectTransform& Rect(const char* name, eng::GameObject* parent, eng::Vec2 size,
                      eng::Vec2 position) {
    RectTransform& rt = RectTransform::Of(*world.CreateObject(name, parent));
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
  }
  // The move is pushed before BeginFrame, and the update comes last, so that the component sees
  // the new position within this call.
  eng::Vec2 ScrollWithMouseAt(eng::Vec2 p) {
    eng::PointerEvent e;
    e.phase = eng::PointerPhase::Move;
    e.position = p;
    input.Push(e);
    input.BeginFrame();
    world.RunUpdate(0.016f);
    return scroll->normalizedPosition();
  }

  eng::World world;
  eng::Screen screen;
  eng::Input input;
  std::unique_ptr<eng::ui::UiSystem> ui;
  RectTransform* view;
  RectTransform* content;
  eng::ui::ScrollRect* scroll;
  MouseScroll* follow;
};

void ExpectNear(eng::Vec2 got, eng::Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST_F(MouseScrollTest, FollowsTheMouseOverTheView) {
  // The mouse is (150, 75) from the view's corner: 150 / 300 = 0.5 and 75 / 300 = 0.25.
  ExpectNear(ScrollWithMouseAt({250, 175}), {0.5f, 0.25f});
  ExpectNear(ScrollWithMouseAt({400, 400}), {1, 1});
  // With the pivot at the lower-left corner: nx = px / (W - 2 W buffer) = 300 / 240 at the right
  // edge.
  follow->scrollXBuffer = 0.1f;
  ExpectNear(ScrollWithMouseAt({400, 250}), {1, 0.5f});
  follow->clampScroll = false;
  ExpectNear(ScrollWithMouseAt({400, 250}), {1.25f, 0.5f});
}

TEST_F(MouseScrollTest, DoesNothingOutsideTheViewOrWhenOff) {
  ExpectNear(ScrollWithMouseAt({50, 50}), {0.25f, 0.25f});
  // Init clears the flag that the fixture set, so even the middle of the view no longer scrolls.
  follow->Init();
  EXPECT_FALSE(follow->m_OverrideScrolling);
  ExpectNear(ScrollWithMouseAt({250, 250}), {0.25f, 0.25f});
}

TEST_F(MouseScrollTest, BufferOfOneHalfSkipsTheUpdate) {
  follow->scrollYBuffer = 0.5f;  // the vertical denominator is zero
  // The height gives 300 - 2 x 300 x 0.5 = 0. The horizontal axis could still be worked out as
  // 0.5, but it stays put too: one zero denominator skips both axes.
  ExpectNear(ScrollWithMouseAt({250, 250}), {0.25f, 0.25f});
}

}  // namespace
}  // namespace Ombrel
