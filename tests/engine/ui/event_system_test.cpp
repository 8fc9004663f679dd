/*
 * Feeds pointer events into the UI event system and counts which handlers hear them. Most tests
 * call Process directly through Send and Tap, so the outcome can be checked on the next line; the
 * tests with an Input push events there and let a FrameLoop deliver them. An event finds the
 * topmost graphic that accepts the point, then climbs the tree to an object that handles it. The
 * press, hover and drag state of each pointer lives in the event system between calls, so the
 * order of Down, Move and Up matters within a test.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_query.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// Counts every pointer event it hears.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  int enters = 0, exits = 0, downs = 0, ups = 0, clicks = 0;
  void OnPointerEnter(PointerEventData&) override { ++enters; }
  void OnPointerExit(PointerEventData&) override { ++exits; }
  void OnPointerDown(PointerEventData&) override { ++downs; }
  void OnPointerUp(PointerEventData&) override { ++ups; }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Counts drag events only. Kept apart from the press counters so that a parent can own the drag
// while a child owns the press.
class Dragger : public Component,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
 public:
  int begins = 0, drags = 0, ends = 0;
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
};

// Accepts hits only outside a hole.
class Hole : public Component, public IRaycastFilter {
 public:
  Rect hole;
  // False inside the hole means that this graphic does not take the hit, and whatever lies below
  // gets its turn.
  bool IsRaycastLocationValid(Vec2 p) const override { return !hole.Contains(p); }
};

class EventSystemTest : public UiFixture {
 protected:
  // The base fixture is built first, so world and ui are ready when the canvas is made.
  EventSystemTest() { canvas = MakeCanvas("canvas"); }

  // Handles the event before it returns, with no frame or input queue involved. Calls that leave
  // out the id all belong to the mouse and share its state.
  void Send(PointerPhase phase, Vec2 p, int64_t id = PointerEvent::kMouseId) {
    PointerEvent e;
    e.phase = phase;
    e.id = id;
    e.position = p;
    ui->events().Process(e);
  }
  // Down and Up at one point, so it can never pass the drag threshold.
  void Tap(Vec2 p, int64_t id = PointerEvent::kMouseId) {
    Send(PointerPhase::Down, p, id);
    Send(PointerPhase::Up, p, id);
  }
  // Without a parent the button goes straight on the canvas. Later buttons are drawn over earlier
  // ones, so the order of calls decides who is on top.
  Button& MakeButton(const std::string& name, Rect r, GameObject* parent = nullptr,
                     int* clicks = nullptr) {
    Image& img = MakeImage(name, parent ? parent : &canvas->gameObject(), r);
    auto* b = img.gameObject().AddComponent<Button>();
    // The listener keeps the caller's pointer, so the counter must still exist at every later
    // click.
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return *b;
  }

  Canvas* canvas;
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostGraphicOnly) {
  int below = 0, above = 0;
  MakeButton("below", {0, 0, 200, 200}, nullptr, &below);
  MakeButton("above", {100, 100, 200, 200}, nullptr, &above);
  // Inside both: below spans 0 to 200 and above spans 100 to 300. The later one is on top and
  // takes the click alone.
  Tap({150, 150});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  Tap({50, 50});
  EXPECT_EQ(below, 1);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrLetThrough) {
  int below = 0, above = 0;
  MakeButton("below", {0, 0, 200, 200}, nullptr, &below);
  Button& top = MakeButton("above", {0, 0, 200, 200}, nullptr, &above);
  auto* group = top.gameObject().AddComponent<CanvasGroup>();

  group->interactable = false;  // still hit, so it swallows the click without acting
  Tap({50, 50});
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 0);
  EXPECT_FALSE(IsInteractable(top.gameObject()));

  // interactable is still false here, so this shows that blocksRaycasts alone decides whether the
  // pointer passes.
  group->blocksRaycasts = false;  // now the pointer goes through
  Tap({50, 50});
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 0);

  // A faded-out group (alpha 0) still blocks: only blocksRaycasts lets touches through.
  group->interactable = true;
  group->blocksRaycasts = true;
  group->alpha = 0;
  Tap({50, 50});
  EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, MovingPastTheDragThresholdIsNoClick) {
  int clicks = 0;
  MakeButton("b", {0, 0, 400, 400}, nullptr, &clicks);
  // Set explicitly, so that the distances below do not depend on the default.
  ui->events().dragThreshold = 10;
  Send(PointerPhase::Down, {100, 100});
  // 6 across and 4 up is about 7.2 pixels, still under 10, so the release counts as a click.
  Send(PointerPhase::Move, {106, 104});
  Send(PointerPhase::Up, {106, 104});
  EXPECT_EQ(clicks, 1);

  Send(PointerPhase::Down, {100, 100});
  // 30 pixels is past the threshold. This must be remembered until the release, since the next
  // move returns to the start.
  Send(PointerPhase::Move, {130, 100});
  Send(PointerPhase::Move, {100, 100});  // back over the start: still no click
  Send(PointerPhase::Up, {100, 100});
  EXPECT_EQ(clicks, 1);

  // Down on the button, up elsewhere: no click either.
  Send(PointerPhase::Down, {100, 100});
  Send(PointerPhase::Up, {900, 900});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
  int parentClicks = 0, childClicks = 0;
  Button& parent = MakeButton("parent", {0, 0, 400, 400}, nullptr, &parentClicks);
  // A plain image inside the button: its hits belong to the button.
  Image& label = MakeImage("label", &parent.gameObject(), {0, 0, 100, 100});
  (void)label;
  // A button inside the button takes its own clicks.
  MakeButton("inner", {200, 200, 100, 100}, &parent.gameObject(), &childClicks);
  // Hits the label, which has no click handler, so the click climbs to the parent button.
  Tap({50, 50});
  EXPECT_EQ(parentClicks, 1);
  // The inner button spans 200 to 300 and handles the click itself; the climb stops there and the
  // parent's count stays at 1.
  Tap({250, 250});
  EXPECT_EQ(childClicks, 1);
  EXPECT_EQ(parentClicks, 1);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheMouseAcrossTheTree) {
  Image& outer = MakeImage("outer", &canvas->gameObject(), {0, 0, 400, 400});
  Image& inner = MakeImage("inner", &outer.gameObject(), {0, 0, 100, 100});
  auto* ro = outer.gameObject().AddComponent<Recorder>();
  auto* ri = inner.gameObject().AddComponent<Recorder>();
  // Only outer covers this point; inner ends at 100.
  Send(PointerPhase::Move, {300, 300});
  EXPECT_EQ(ro->enters, 1);
  Send(PointerPhase::Move, {50, 50});  // into the child: the parent is not left
  EXPECT_EQ(ri->enters, 1);
  EXPECT_EQ(ro->exits, 0);
  EXPECT_EQ(ro->enters, 1);
  // Leaving both at once has to send an exit to the child and to its parent.
  Send(PointerPhase::Move, {900, 900});
  EXPECT_EQ(ri->exits, 1);
  EXPECT_EQ(ro->exits, 1);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndTakesOverThePress) {
  Image& area = MakeImage("area", &canvas->gameObject(), {0, 0, 800, 800});
  // The drag handler sits on the area and the click handler on the button inside it, so one press
  // involves two different objects.
  auto* drag = area.gameObject().AddComponent<Dragger>();
  int clicks = 0;
  Button& b = MakeButton("b", {100, 100, 100, 100}, &area.gameObject(), &clicks);
  auto* rec = b.gameObject().AddComponent<Recorder>();
  Send(PointerPhase::Down, {150, 150});
  // 2 pixels do not start a drag; the move after it lies 30 pixels from the press and does.
  Send(PointerPhase::Move, {152, 150});
  EXPECT_EQ(drag->begins, 0);
  Send(PointerPhase::Move, {150, 180});
  EXPECT_EQ(drag->begins, 1);
  EXPECT_EQ(rec->ups, 1);  // the button hears its release when the drag takes over
  Send(PointerPhase::Move, {150, 200});
  Send(PointerPhase::Up, {150, 150});
  EXPECT_EQ(drag->drags, 3);  // the moves to 180 and 200, and the way back at the release
  EXPECT_EQ(drag->ends, 1);
  EXPECT_EQ(clicks, 0);
  // The button was already released when the drag began, so the real Up must not reach it a second
  // time.
  EXPECT_EQ(rec->ups, 1);
}

TEST_F(EventSystemTest, RaycastTargetsMasksAndFilters) {
  int below = 0;
  MakeButton("below", {0, 0, 1080, 2340}, nullptr, &below);
  // A mask with a hole lets touches reach the button only through the hole.
  Image& mask = MakeImage("mask", &canvas->gameObject(), {0, 0, 1080, 2340});
  mask.gameObject().AddComponent<Hole>()->hole = {100, 100, 100, 100};
  // Outside the hole the mask takes the hit. It has no click handler, nor has the canvas above it,
  // so nothing is clicked.
  Tap({50, 50});
  EXPECT_EQ(below, 0);
  Tap({150, 150});
  EXPECT_EQ(below, 1);

  // Outside its RectMask2D a child is not hit.
  Image& clip = MakeImage("clip", &canvas->gameObject(), {500, 500, 100, 100});
  // The clip is no target itself but still limits its children; the two settings are independent.
  clip.raycastTarget = false;
  clip.gameObject().AddComponent<RectMask2D>();
  int masked = 0;
  MakeButton("masked", {0, 0, 200, 200}, &clip.gameObject(), &masked);  // reaches out to 700
  // The masked button lies at 500 to 700, and this point is also inside the clip, which ends at
  // 600.
  Tap({550, 550});
  EXPECT_EQ(masked, 1);
  Tap({650, 650});  // inside the button's rect, outside the mask: the hole-less mask takes it
  EXPECT_EQ(masked, 1);
  EXPECT_EQ(ui->events().RaycastTopmost({650, 650}), &mask.gameObject());

  mask.raycastTarget = false;
  // Same point as the first tap. With the mask no longer a target it reaches the button below,
  // which makes two clicks.
  Tap({50, 50});
  EXPECT_EQ(below, 2);
}

TEST_F(EventSystemTest, PointerOverUiPerFinger) {
  MakeImage("panel", &canvas->gameObject(), {0, 0, 200, 200});
  // Each id has its own state: finger 3 is over the panel while finger 4 has not been seen yet.
  Send(PointerPhase::Down, {50, 50}, 3);
  EXPECT_TRUE(ui->events().IsPointerOverGameObject(3));
  EXPECT_FALSE(ui->events().IsPointerOverGameObject(4));
  // Lifting a finger ends its hover, even though the panel is still under the last position.
  Send(PointerPhase::Up, {50, 50}, 3);
  EXPECT_FALSE(ui->events().IsPointerOverGameObject(3));
  Send(PointerPhase::Down, {500, 500}, 4);
  EXPECT_FALSE(ui->events().IsPointerOverGameObject(4));
  // Asks about a point, not a pointer, so it answers without any finger being there.
  EXPECT_TRUE(ui->events().IsPointerOverUI({10, 10}));
  EXPECT_FALSE(ui->events().IsPointerOverUI({500, 500}));
}

TEST_F(EventSystemTest, InputStreamIsReadBeforeTheUpdates) {
  Input input;
  world.SetService<Input>(&input);
  // The Input is registered as a service and as a hook. It is a local, so both are taken back at
  // the end, before it is destroyed.
  world.AddHook(&input);
  VirtualClock clock;
  FrameLoop loop(world, clock);
  int clicks = 0;
  Button& b = MakeButton("b", {0, 0, 100, 100}, nullptr, &clicks);
  input.Push({PointerPhase::Down, 0, {50, 50}, 0});
  // Down and Up wait in the queue together, so a tap that begins and ends within one frame must
  // still give a click in a single Tick.
  input.Push({PointerPhase::Up, 0, {50, 50}, 0.05});
  clock.Advance(1.0 / 60);
  loop.Tick();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(IsHitAtCentre(b.gameObject()));
  auto r = ScreenRectOf(b.gameObject());
  ASSERT_TRUE(r.has_value());
  ExpectRect(*r, {0, 0, 100, 100});
  // An inactive object has no screen rectangle: the result is empty, not a rectangle of size zero.
  b.gameObject().SetActive(false);
  EXPECT_FALSE(ScreenRectOf(b.gameObject()).has_value());
  world.RemoveHook(&input);
  world.SetService<Input>(nullptr);
}

TEST_F(EventSystemTest, AStillMouseHearsAPopupOpeningUnderIt) {
  Input input;
  world.SetService<Input>(&input);
  world.AddHook(&input);
  VirtualClock clock;
  FrameLoop loop(world, clock);
  Image& popup = MakeImage("popup", &canvas->gameObject(), {0, 0, 200, 200});
  auto* rec = popup.gameObject().AddComponent<Recorder>();
  // Hidden before the mouse arrives, so the first frame finds nothing under the pointer.
  popup.gameObject().SetActive(false);
  input.Push({PointerPhase::Move, PointerEvent::kMouseId, {50, 50}, 0});
  clock.Advance(1.0 / 60);
  loop.Tick();
  EXPECT_FALSE(ui->events().IsPointerOverGameObject());
  // No further input follows. The next frame has to test the last known mouse position again to
  // find the popup and send its enter.
  popup.gameObject().SetActive(true);
  clock.Advance(1.0 / 60);
  loop.Tick();
  EXPECT_EQ(rec->enters, 1);
  EXPECT_TRUE(ui->events().IsPointerOverGameObject());
  world.RemoveHook(&input);
  world.SetService<Input>(nullptr);
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectEndsTheEventSafely) {
  int clicks = 0;
  Button& b = MakeButton("b", {0, 0, 100, 100}, nullptr, &clicks);
  GameObject* obj = &b.gameObject();
  // Runs after the counting listener and destroys the button while its click is still being
  // handled. The event system must not touch the object once the listener returns.
  b.onClick.AddListener([this, obj] { world.DestroyImmediate(obj); });
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  // Nothing is left at this point, so the count stays at 1. A pointer state that still held the
  // old object would show up here.
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::ui::test
