/*
 * Checks the hollow-out mask by itself, for its mesh and the touches it takes, and then the guide
 * form that joins a pointing finger with such a mask. The form is driven through show and hide
 * events, and its finger, target and mask are read after frames have run. Test widgets are placed
 * under the form's own root, and the fixture clears both the guide and the widgets after each
 * test, because the game is shared by the suite.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/events/game_events.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "support/game_forms.h"
#include "support/started_game.h"
#include "ui/guide/guide_hollow_out.h"
#include "ui/guide/ui_guide_form.h"

namespace Ombrel {
namespace {

class Guide : public Testing::GameSuite {
 protected:
  static void SetUpTestSuite() { StartGame("ui_guide"); }
  void SetUp() override {
    Testing::GameSuite::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be checked
    // here before the form is looked up.
    if (HasFatalFailure()) return;
    guide = Testing::FormOf<UIGuideForm>(EnumUIForm::UIGuideForm);
    ASSERT_NE(guide, nullptr);
  }
  void TearDown() override {
    // The hide event makes the guide drop its target, so the next test starts with no finger
    // shown.
    GameEntry::Event->Fire(nullptr, HideGuidePrintFingerEventArgs::Create());
    // The check catches null but not an object already destroyed. A test that destroys a listed
    // widget itself must take it out of the list first.
    for (eng::GameObject* o : made)
      if (o) world().DestroyImmediate(o);
    made.clear();
    game->Frames(2);
  }
  eng::World& world() { return guide->world(); }
  // A widget of size at a place under the guide form's root (or under parent).
  eng::GameObject* Widget(eng::Vec2 pos, eng::Vec2 size, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = world().CreateObject("target", parent ? parent : &guide->gameObject());
    auto& rt = eng::ui::RectTransform::Of(*o);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    if (!parent) made.push_back(o);
    return o;
  }
  static void ExpectAt(eng::GameObject* finger, eng::GameObject* target) {
    eng::Vec2 f = finger->transform().position(), t = target->transform().position();
    EXPECT_NEAR(f.x, t.x, 1e-2);
    EXPECT_NEAR(f.y, t.y, 1e-2);
  }
  // This fires the event and runs no frames, so callers can send several shows before the form
  // gets an update.
  void Show(eng::GameObject* target, bool mask) {
    GameEntry::Event->Fire(nullptr, ShowGuidePrintFingerEventArgs::Create(
                                        target, target->transform().position(), mask));
  }
  UIGuideForm* guide = nullptr;
  std::vector<eng::GameObject*> made;
};

// ---- The hollow-out mask ----

TEST_F(Guide, TheMaskIsAnEightVertexFrameAroundTheHoleAndAPlainRectangleWithout) {
  eng::GameObject* maskObject = Widget({0, 0}, {400, 300});
  auto* mask = maskObject->AddComponent<GuideHollowOut>();
  const eng::ui::VertexHelper& plain = mask->Mesh();
  EXPECT_EQ(plain.vertexCount(), 4u);
  EXPECT_EQ(plain.indices().size(), 6u);

  eng::GameObject* hole = Widget({50, 20}, {100, 60}, maskObject);
  // The hole is set first, then the bounds are measured, and the mesh is marked dirty last, so
  // that the next Mesh() call builds the frame around this hole.
  mask->SetInnerRect(&eng::ui::RectTransform::Of(*hole));
  mask->CalcBounds();
  mask->SetVerticesDirty();
  const eng::ui::VertexHelper& frame = mask->Mesh();
  // The mask spans -200 to 200 by -150 to 150. The hole is centred at (50, 20) with size 100 x 60,
  // so it spans x from 50 - 50 = 0 to 50 + 50 = 100 and y from 20 - 30 = -10 to 20 + 30 = 50.
  const std::array<eng::Vec2, 8> positions = {eng::Vec2{-200, -150},
                                              {-200, 150},
                                              {200, 150},
                                              {200, -150},  // outer, from the lower left clockwise
                                              eng::Vec2{0, -10},
                                              {0, 50},
                                              {100, 50},
                                              {100, -10}};  // the hole, the same way
  // The count is fatal because the loop indexes the vertices by it.
  ASSERT_EQ(frame.vertexCount(), positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(frame.vertices()[i].position.x, positions[i].x, 1e-3);
    EXPECT_NEAR(frame.vertices()[i].position.y, positions[i].y, 1e-3);
    EXPECT_EQ(frame.vertices()[i].color, mask->color());
  }
  // Each side of the frame is two triangles between an outer and an inner edge: left from 0, 1, 4,
  // 5, top from 1, 2, 5, 6, right from 2, 3, 6, 7 and bottom from 0, 3, 4, 7. None spans 4 to 7
  // alone, which leaves the hole open.
  const std::vector<int> triangles = {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6,
                                      2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};
  EXPECT_EQ(frame.indices(), triangles);
}

TEST_F(Guide, TheMaskLetsTouchesThroughOnlyInsideItsHole) {
  eng::GameObject* maskObject = Widget({0, 0}, {400, 300});
  auto* mask = maskObject->AddComponent<GuideHollowOut>();
  eng::GameObject* hole = Widget({50, 20}, {100, 60}, maskObject);
  auto& holeRect = eng::ui::RectTransform::Of(*hole);
  auto& maskRect = eng::ui::RectTransform::Of(*maskObject);
  // Both points are turned into screen positions up front, so the inside one can still be used
  // after the hole is destroyed. (-150, -100) is within the mask but left of the hole, which
  // starts at x = 0.
  eng::Vec2 inside = holeRect.LocalToScreen({0, 0});
  eng::Vec2 outside = maskRect.LocalToScreen({-150, -100});
  struct Case {
    const char* what;
    bool hasHole, alwaysFilter;
    eng::Vec2 at;
    bool takes;
  };
  // The last value says whether the mask takes the touch. False lets it through to what lies
  // beneath, which needs a hole, a point within it and alwaysFilter off.
  for (Case c : {Case{"inside the hole", true, false, inside, false},
                 Case{"outside the hole", true, false, outside, true},
                 Case{"inside, always filtering", true, true, inside, true},
                 Case{"no hole", false, false, inside, true}}) {
    SCOPED_TRACE(c.what);
    mask->SetInnerRect(c.hasHole ? &holeRect : nullptr);
    mask->alwaysFilter = c.alwaysFilter;
    EXPECT_EQ(mask->IsRaycastLocationValid(c.at), c.takes);
    // IsFilter gets no point; it has to agree with the location check made just before it.
    EXPECT_EQ(mask->IsFilter(), c.takes);
    EXPECT_EQ(mask->Raycast(c.at), c.takes);
  }
  // A hole whose widget is gone is no hole.
  mask->SetInnerRect(&holeRect);
  mask->alwaysFilter = false;
  // The hole was created under the mask and so isn't in the cleanup list; destroying it here
  // leaves no stale entry behind.
  world().DestroyImmediate(hole);
  EXPECT_TRUE(mask->IsRaycastLocationValid(inside));
  EXPECT_EQ(mask->Mesh().vertexCount(), 4u);
}

// ---- The guide form ----

TEST_F(Guide, TheFingerHidesWhileItsTargetIsInactiveAndFollowsItAgainOnceActive) {
  eng::GameObject* target = Widget({-100, 200}, {80, 80});
  // The target is inactive before the show, so the form has to remember it while keeping the
  // finger hidden.
  target->SetActive(false);
  Show(target, false);
  game->Frames(2);
  EXPECT_EQ(guide->Target(), target);
  EXPECT_FALSE(guide->Finger()->activeSelf());

  target->SetActive(true);
  // No second show is sent: the form notices the activation, and later the move, during its own
  // update.
  game->Frames(1);
  ASSERT_TRUE(guide->Finger()->activeSelf());
  ExpectAt(guide->Finger(), target);
  eng::ui::RectTransform::Of(*target).SetAnchoredPosition({120, -40});
  game->Frames(1);
  ExpectAt(guide->Finger(), target);
}

TEST_F(Guide, SeveralShowsInOneUpdateEndOnTheLastAndTheMaskTakesItsHole) {
  eng::GameObject* a = Widget({-200, 0}, {60, 60});
  eng::GameObject* b = Widget({0, 0}, {60, 60});
  eng::GameObject* c = Widget({200, 0}, {60, 60});
  Show(a, true);
  Show(b, true);
  Show(c, true);
  // All three shows are pending before the first frame, so the finger and the hole have to settle
  // on the last target.
  game->Frames(2);
  EXPECT_EQ(guide->Target(), c);
  ExpectAt(guide->Finger(), c);
  ASSERT_NE(guide->Mask(), nullptr);
  EXPECT_TRUE(guide->Mask()->gameObject().activeSelf());
  EXPECT_EQ(guide->Mask()->inner_trans.Get(), &eng::ui::RectTransform::Of(*c));

  // A show without mask hides the mask and keeps its hole; the hide event clears everything.
  Show(a, false);
  game->Frames(2);
  EXPECT_FALSE(guide->Mask()->gameObject().activeSelf());
  // The hole still names c although the latest show was for a.
  EXPECT_EQ(guide->Mask()->inner_trans.Get(), &eng::ui::RectTransform::Of(*c));
  GameEntry::Event->Fire(nullptr, HideGuidePrintFingerEventArgs::Create());
  game->Frames(2);
  EXPECT_EQ(guide->Target(), nullptr);
  EXPECT_FALSE(guide->Finger()->activeSelf());
  EXPECT_FALSE(guide->Mask()->gameObject().activeSelf());
}

TEST_F(Guide, ADestroyedTargetHidesTheFingerAndTheMaskForgetsItsHole) {
  eng::GameObject* target = Widget({0, -300}, {120, 60});
  Show(target, true);
  game->Frames(2);
  ASSERT_TRUE(guide->Finger()->activeSelf());
  // The list is emptied first; otherwise TearDown would destroy the same widget again through a
  // dangling pointer.
  made.clear();
  world().Destroy(target);
  game->Frames(2);
  // The form must report null and not a stale pointer, since the target disappeared without a hide
  // event.
  EXPECT_EQ(guide->Target(), nullptr);
  EXPECT_FALSE(guide->Finger()->activeSelf());
  EXPECT_EQ(guide->Mask()->inner_trans.Get(), nullptr);
  // The mask, still shown, is now a plain shade.
  EXPECT_EQ(guide->Mask()->Mesh().vertexCount(), 4u);
}

}  // namespace
}  // namespace Ombrel
