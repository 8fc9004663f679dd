/*
 * Drives a ScrollRect with pointer events and hand-made time steps and checks where its content
 * ends up. Send passes events through the UI system as a real finger would, while Run and Step
 * advance inertia and spring-back. Most checks read the content's anchored y: 0 means the tops of
 * view and content meet, and 600 (900 - 300) means their bottoms meet. Screen y grows upwards, so
 * an upward drag raises y and shows lower content.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// A 300 x 300 view at (100, 100) on the screen, with a 300 x 900 content hanging from its top.
class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() {
    canvas = MakeCanvas("canvas");
    Image& view = MakeImage("view", &canvas->gameObject(), {100, 100, 300, 300});
    view.gameObject().AddComponent<RectMask2D>();
    scroll = view.gameObject().AddComponent<ScrollRect>();
    // The x anchors 0 and 1 with a zero width delta stretch the content to the view's width.
    // Anchors and pivot both sit at the top edge, so anchored y is directly the distance scrolled.
    content = &MakeRect("content", &view.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 900}, {0, 0});
    scroll->SetContent(content);
    scroll->horizontal = false;
  }
  void Send(PointerPhase phase, Vec2 p) {
    PointerEvent e;
    e.phase = phase;
    e.position = p;
    ui->events().Process(e);
  }
  // Steps the scroll rect directly, without a world update. The step length can be chosen because
  // the decay test wants a few coarse steps.
  void Run(float seconds, float dt = 1.0f / 60) {
    for (float t = 0; t < seconds; t += dt) scroll->Step(dt);
  }
  float y() { return content->anchoredPosition().y; }

  Canvas* canvas;
  ScrollRect* scroll;
  RectTransform* content;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopToBottom) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // content top at the view top
  scroll->SetVerticalNormalizedPosition(0);
  // The offset is (1 - n) * (900 - 300), so n = 0 gives 600 and n = 0.5 gives 300.
  EXPECT_NEAR(y(), 600, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(y(), 300, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEnds) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Send(PointerPhase::Down, {250, 150});
  Send(PointerPhase::Move, {250, 300});
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_NEAR(y(), 150, 1e-3f);
  Send(PointerPhase::Move, {250, 2000});  // far past the bottom of the content
  EXPECT_NEAR(y(), 600, 1e-3f);
  Send(PointerPhase::Move, {250, -2000});  // and past its top
  EXPECT_NEAR(y(), 0, 1e-3f);
  Send(PointerPhase::Up, {250, -2000});
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, ElasticOverscrollSpringsBack) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  // Without inertia the drag leaves no fling speed behind, so the way back after release comes
  // from the spring alone.
  scroll->inertia = false;
  Send(PointerPhase::Down, {250, 350});
  Send(PointerPhase::Move, {250, 150});  // pulls the content 200 down, past its top
  float pulled = y();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // the rubber band gives less than the finger moved
  Send(PointerPhase::Up, {250, 150});
  Run(0.05f);
  EXPECT_GT(y(), pulled);
  Run(1.0f);
  EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaKeepsGoingAndSlowsDown) {
  scroll->SetVerticalNormalizedPosition(1);
  scroll->velocity = {0, 300};
  Run(0.5f, 0.1f);
  float after = y();
  // Five steps of 0.1 s while the speed falls from 300 to about 110 cover clearly more than 60
  // units.
  EXPECT_GT(after, 60);
  // 0.135 of the velocity is left after each second.
  EXPECT_NEAR(scroll->velocity.y, 300 * std::pow(0.135f, 0.5f), 3);
  Run(5, 0.1f);
  // Multiplying by a fraction would leave about 0.005 here, so an exact zero needs a cut-off for
  // tiny speeds.
  EXPECT_EQ(scroll->velocity.y, 0);
  EXPECT_LE(y(), 600 + 1e-3f);

  scroll->inertia = false;
  scroll->velocity = {0, 300};
  float before = y();
  // With inertia off, a step drops the velocity before it can move the content.
  scroll->Step(0.1f);
  EXPECT_EQ(y(), before);
  EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollRectTest, FlingFromAReleasedDragCarriesOn) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Send(PointerPhase::Down, {250, 150});
  for (int i = 1; i <= 5; ++i) {
    // Moves alternate with frames, 20 pixels per 1/60 s, so there is a finger speed to carry on
    // with after release.
    Send(PointerPhase::Move, {250, 150.0f + 20 * i});
    scroll->Step(1.0f / 60);
  }
  Send(PointerPhase::Up, {250, 250});
  float released = y();
  EXPECT_GT(scroll->velocity.y, 0);
  Run(0.2f);
  EXPECT_GT(y(), released);
}

TEST_F(ScrollRectTest, ValueChangesAreAnnounced) {
  int calls = 0;
  Vec2 last{};
  scroll->onValueChanged.AddListener([&](Vec2 n) {
    ++calls;
    last = n;
  });
  // A step before any change must stay silent, and so must the last one, which sees the same
  // position again. That leaves one call in three steps.
  scroll->Step(0.016f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  scroll->Step(0.016f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(last.y, 0.25f, 1e-4f);
  scroll->Step(0.016f);
  EXPECT_EQ(calls, 1);
}

TEST_F(ScrollRectTest, DraggingAButtonInTheContentScrollsInsteadOfClicking) {
  int clicks = 0;
  Image& cell = MakeImage("cell", &content->gameObject(), {0, 0, 300, 100});
  auto& crt = RectTransform::Of(cell.gameObject());
  crt.SetAnchors({0, 1}, {0, 1});
  crt.SetPivot({0, 1});
  crt.SetAnchoredPosition({0, 0});  // the first row, at the view's top
  cell.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // A plain click first proves that the button can be hit at this point.
  Send(PointerPhase::Down, {250, 350});
  Send(PointerPhase::Up, {250, 350});
  EXPECT_EQ(clicks, 1);
  Send(PointerPhase::Down, {250, 350});
  Send(PointerPhase::Move, {250, 390});
  // The cell has moved along with the pointer, so the release is still over the button. The
  // missing click is therefore due to the drag and not to leaving the button.
  Send(PointerPhase::Up, {250, 390});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(y(), 0);
}

}  // namespace
}  // namespace eng::ui::test
