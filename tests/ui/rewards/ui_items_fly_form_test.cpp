/*
 * Opens the flying-reward form with different flight types and icon counts, and steps time to see
 * when icons land and when the form closes. Each parameter carries a callback that raises a
 * counter in the fixture, so landings are checked by that number and closing by asking whether the
 * form is still open. Times add up within a test, so changing one step shifts all the later
 * checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "support/form_fixture.h"
#include "ui/rewards/reward_forms.h"
#include "ui/rewards/ui_items_fly_form.h"

namespace {

using Ombrel::FlyTrackType;
using Ombrel::ItemType;
using Ombrel::UIItemsFlyForm;
using Ombrel::UIItemsFlyParam;

constexpr const char* kFly = "UIItemsFlyForm";

class FlyFormTest : public test_support::FormFixture {
 protected:
  FlyFormTest() { Ombrel::RegisterRewardForms(); }
  // Builds a parameter with a single target point and a callback that counts in arrivals.
  UIItemsFlyParam* Param(FlyTrackType flight, int count, ItemType type = ItemType::COIN) {
    return UIItemsFlyParam::Create(type, flight, count, [this] { ++arrivals; }, {{0.5f, -1.0f, 0}});
  }
  // Counts active icons only, since icons from earlier openings stay under the root, hidden.
  int ShownIcons(UIItemsFlyForm& form) {
    int shown = 0;
    eng::GameObject* root = form.itemRoot();
    for (size_t i = 0; i < root->childCount(); ++i)
      shown += root->GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
  }
  int arrivals = 0;
};

// The checks fall at 1.5, 1.73 and 1.93 seconds: before the first landing, between first and last,
// and after the last.
TEST_F(FlyFormTest, ThreeIconsBurstOutAndBackWithACallbackEachThenTheFormCloses) {
  UIItemsFlyForm* form =
      Open<UIItemsFlyForm>(kFly, Param(FlyTrackType::PointExplosion_PointBack, 3));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->itemRoot()->childCount(), 3u);
  EXPECT_EQ(ShownIcons(*form), 3);
  Seconds(1.5);  // bursting out
  EXPECT_EQ(arrivals, 0);
  Seconds(0.23);  // the first lands at 1.7 s, the last at 1.8 s
  EXPECT_GE(arrivals, 1);
  EXPECT_TRUE(IsOpen(kFly));
  Seconds(0.2);
  EXPECT_EQ(arrivals, 3);
  Frames(2);
  EXPECT_FALSE(IsOpen(kFly));
}

TEST_F(FlyFormTest, IconsAreReusedAcrossOpeningsAndMadeOnlyWhenMissing) {
  struct Step {
    int count;
    size_t made;  // icons under the root after the opening
    int shown;
  };
  // Two icons are made, then three more to reach five; the last opening needs one, so five exist
  // and four stay hidden.
  const Step steps[] = {{2, 2, 2}, {5, 5, 5}, {1, 5, 1}};
  for (const Step& s : steps) {
    UIItemsFlyForm* form = Open<UIItemsFlyForm>(kFly, Param(FlyTrackType::PointToPoint, s.count));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->itemRoot()->childCount(), s.made) << s.count;
    EXPECT_EQ(ShownIcons(*form), s.shown) << s.count;
    Seconds(1.2);  // a point-to-point flight closes at 1.1 s
    EXPECT_FALSE(IsOpen(kFly)) << s.count;
    EXPECT_EQ(ShownIcons(*form), 0);  // closing hid them all
  }
  EXPECT_EQ(arrivals, 0);  // no callback for point to point
}

TEST_F(FlyFormTest, TheFitScaleAppliesOnlyBelowTheTallRatio) {
  struct Case {
    float w, h;
    bool scaled;
  };
  // The limit is 1560 / 750 = 2.08. 1000x2080 lies exactly on it and is not scaled; 1000x2070
  // gives 2.07 and is.
  const Case cases[] = {{750, 1560, false},
                        {1000, 2080, false},
                        {1080, 2340, false},
                        {1080, 1920, true},
                        {1000, 2070, true}};
  for (const Case& c : cases)
    EXPECT_EQ(UIItemsFlyForm::FitScale(c.w, c.h).has_value(), c.scaled) << c.w << "x" << c.h;
  // 1920 * 750 / 1560 is about 923, and divided by 1080 gives about 0.855.
  EXPECT_FLOAT_EQ(*UIItemsFlyForm::FitScale(1080, 1920), 1920.0f * 750 / 1560 / 1080);
}

TEST_F(FlyFormTest, OpenedWithoutAParameterItClosesItself) {
  ASSERT_NE(Open<UIItemsFlyForm>(kFly), nullptr);
  Frames(2);
  EXPECT_FALSE(IsOpen(kFly));
}

// Three icons are asked for, but this flight shows and reports just one.
TEST_F(FlyFormTest, ASceneDropSendsTheFirstIconAndReportsOnce) {
  UIItemsFlyForm* form =
      Open<UIItemsFlyForm>(kFly, Param(FlyTrackType::SceneDropCoin, 3, ItemType::GEM));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(ShownIcons(*form), 1);
  Seconds(0.7);
  EXPECT_EQ(arrivals, 1);
  Frames(2);
  EXPECT_FALSE(IsOpen(kFly));
}

TEST_F(FlyFormTest, AnUnknownItemTypeIsLoggedAndFliesToTheShop) {
  std::vector<std::string> lines;
  eng::DebugLog::SetSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Error) lines.emplace_back(m);
    // Caught by its text at whatever level it is logged. As an error it would be added twice and
    // the count of two would fail.
    if (m == "xxxx") lines.emplace_back(m);
  });
  UIItemsFlyForm* form =
      Open<UIItemsFlyForm>(kFly, Param(FlyTrackType::SceneDropCoin, 1, static_cast<ItemType>(9)));
  // Removed before the assertions, because the sink refers to a local vector that is gone once the
  // test returns.
  eng::DebugLog::SetSink(nullptr);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].ends_with(" type = 9")) << lines[0];
  EXPECT_EQ(lines[1], "xxxx");
  Seconds(0.7);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(IsOpen(kFly));
}

}  // namespace
