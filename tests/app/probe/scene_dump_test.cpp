/*
 * Builds one small scene in a fixture and checks how objects are looked up by path suffix and how
 * the tree is dumped as JSON. Each test gets a new world, so objects that one test adds do not
 * reach the next. The order of creation in the constructor matters, because the expected child
 * indices follow it.
 */
#include <gtest/gtest.h>

#include "app/probe/scene_dump.h"
#include "engine/core/game_object.h"
#include "engine/render/debug_view.h"

namespace {
using namespace Ombrel::App;

// A widget that covers a fixed screen rect and shows a text.
class Widget final : public eng::Component, public eng::Inspectable {
 public:
  Widget(eng::Rect r, std::string t) : rect(r), text(std::move(t)) {}
  std::string_view TypeName() const override { return "Widget"; }
  void Inspect(eng::Inspector& out) const override {
    out.Text("text", text);
    out.Flag("interactable", true);
  }
  // Returning true is what makes an object a click target here; the Accept without such a
  // component is found only by FindActive.
  bool ScreenRect(eng::Rect& out) const override {
    out = rect;
    return true;
  }
  eng::Rect rect;
  std::string text;
};

class SceneDumpTest : public ::testing::Test {
 protected:
  // Three objects are named Accept: one under an inactive parent, one without a rect and one that
  // can be clicked. NotAccept is there to catch a suffix compared by letters alone.
  SceneDumpTest() {
    world.CreateScene("Main");
    auto* form = world.CreateObject("MainForm");
    auto* hidden = world.CreateObject("hidden", form);
    hidden->SetActive(false);
    world.CreateObject("Accept", hidden)
        ->AddComponent<Widget>(eng::Rect{0, 0, 10, 10}, "hidden one");
    world.CreateObject("Accept", form);  // no rect: not a widget
    auto* toggles = world.CreateObject("bottom_toggles", form);
    world.CreateObject("army_toggle", toggles)
        ->AddComponent<Widget>(eng::Rect{100, 50, 40, 20}, "Army");
    world.CreateObject("NotAccept", form)->AddComponent<Widget>(eng::Rect{5, 5, 1, 1}, "no");
    world.CreateObject("Accept", toggles)->AddComponent<Widget>(eng::Rect{300, 300, 20, 20}, "OK");
    world.RunUpdate(0);
  }
  eng::World world;
};

TEST_F(SceneDumpTest, ClickFindsTheFirstActiveWidgetByPathSuffix) {
  eng::Rect rect;
  eng::GameObject* found = FindClickTarget(world, "Accept", rect);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Path(), "MainForm/bottom_toggles/Accept");
  // The centre of {300, 300, 20, 20} is 300 + 20 / 2 = 310 on both axes, which shows that rect
  // belongs to the object found.
  EXPECT_EQ(rect.Center(), (eng::Vec2{310, 310}));
  found = FindClickTarget(world, "bottom_toggles/army_toggle", rect);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name(), "army_toggle");
  EXPECT_EQ(FindClickTarget(world, "toggle", rect), nullptr);
  EXPECT_EQ(FindClickTarget(world, "hidden/Accept", rect), nullptr);
}

TEST_F(SceneDumpTest, ATextNarrowsTheMatchesAndFollowNeedsNoRect) {
  eng::Rect rect;
  // Its own text or one below it; the hidden widget's text never counts.
  eng::GameObject* found = FindClickTarget(world, "Accept", rect, 1, "OK");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Path(), "MainForm/bottom_toggles/Accept");
  EXPECT_EQ(FindClickTarget(world, "Accept", rect, 1, "hidden"), nullptr);
  // Only one active Accept shows OK, so there is no second match.
  EXPECT_EQ(FindClickTarget(world, "Accept", rect, 2, "OK"), nullptr);
  eng::GameObject* army = FindClickTarget(world, "bottom_toggles/army_toggle", rect);
  ASSERT_NE(army, nullptr);
  // The label has the text, but its path does not end in army_toggle; the match must return the
  // toggle above it.
  world.CreateObject("label", army)->AddComponent<Widget>(eng::Rect{0, 0, 0, 0}, "Army, level 2");
  world.RunUpdate(0);
  found = FindClickTarget(world, "bottom_toggles/army_toggle", rect, 1, "level 2");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name(), "army_toggle");
  // Active is enough, with or without a rect; inactive is not.
  found = FindActive(world, "MainForm/Accept");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Path(), "MainForm/Accept");
  EXPECT_EQ(FindActive(world, "hidden/Accept"), nullptr);
}

TEST_F(SceneDumpTest, TreeHoldsNamesKindsFlagsRectsAndTexts) {
  nlohmann::json tree = DumpScene(world);
  ASSERT_EQ(tree["scenes"].size(), 1u);
  const auto& form = tree["scenes"][0]["objects"][0];
  EXPECT_EQ(form["name"], "MainForm");
  const auto& hidden = form["children"][0];
  EXPECT_EQ(hidden["active"], false);
  // The child's own flag is untouched; the inactive parent alone makes this false.
  EXPECT_EQ(hidden["children"][0]["activeInHierarchy"], false);
  const auto& army = form["children"][2]["children"][0];
  EXPECT_EQ(army["path"], "MainForm/bottom_toggles/army_toggle");
  EXPECT_EQ(army["text"], "Army");
  EXPECT_EQ(army["rect"], nlohmann::json({100, 50, 40, 20}));
  EXPECT_EQ(army["components"][0]["kind"], "Widget");
  EXPECT_EQ(army["components"][0]["interactable"], true);
  // Child 1 is the bare Accept: a missing rect leaves out the key instead of writing zeros.
  EXPECT_FALSE(form["children"][1].contains("rect"));
}

}  // namespace
