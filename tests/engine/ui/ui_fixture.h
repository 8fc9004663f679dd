#pragma once
// A world with a 1080 x 2340 screen, the UI system and helpers that build UI objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng::ui::test {

inline void ExpectVec(Vec2 got, Vec2 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}

inline void ExpectRect(Rect got, Rect want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.w, want.w, eps);
  EXPECT_NEAR(got.h, want.h, eps);
}

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : screen(1080, 2340) {
    world.SetService<Screen>(&screen);
    ui = std::make_unique<UiSystem>(world);
  }

  // A root overlay canvas without scaler (canvas units = screen pixels).
  Canvas* MakeCanvas(const std::string& name, int order = 0, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    Canvas* c = o->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    return c;
  }

  // A child with a rect transform at anchors / pivot / size / position.
  RectTransform& MakeRect(const std::string& name, GameObject* parent,
                          Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f},
                          Vec2 pivot = {0.5f, 0.5f}, Vec2 size = {100, 100}, Vec2 pos = {}) {
    GameObject* o = world.CreateObject(name, parent);
    RectTransform& rt = RectTransform::Of(*o);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
  }

  // A full-screen-ish image at a screen rect under a canvas without scaler.
  Image& MakeImage(const std::string& name, GameObject* parent, Rect screenRect) {
    RectTransform& rt = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, {screenRect.w, screenRect.h},
                                 {screenRect.x, screenRect.y});
    return *rt.gameObject().AddComponent<Image>();
  }

  World world;
  Screen screen;
  std::unique_ptr<UiSystem> ui;
};

}  // namespace eng::ui::test
