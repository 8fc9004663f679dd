/*
 * Tests UI forms at two levels. The BareWorld cases build small object trees by hand and call the
 * depth, name map, fade and widget contract code directly. The FormsInGame cases share one started
 * game and open forms through its UI component; opening and closing can take frames, so they step
 * the game between a call and its check. CountingForm reports clicks and events through statics,
 * which are reset before each of those tests, and the forms left open are closed after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/events/game_events.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/class_registry.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/form_contract.h"
#include "shell/form_base/gui_form_ex.h"
#include "shell/form_base/register_form_base.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/sound/sound_extension.h"
#include "support/started_game.h"

namespace Ombrel {
namespace {

// ---- Without the game: depths, the name map and the fade ----

class BareWorld : public ::testing::Test {
 protected:
  eng::GameObject* Make(const std::string& name, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = world.CreateObject(name, parent);
    eng::ui::RectTransform::Of(*o);
    return o;
  }
  eng::World world;
};

TEST_F(BareWorld, DepthPutsEveryCanvasOfTheFormAtTheGroupPlaceKeepingNestedOffsets) {
  struct Case {
    int groupDepth, depthInGroup, originalDepth;
  };
  for (Case c : {Case{10, 1, 0}, Case{30, 2, 5}, Case{0, 0, 7}, Case{50, 3, -2}}) {
    SCOPED_TRACE(testing::Message()
                 << c.groupDepth << "," << c.depthInGroup << "," << c.originalDepth);
    eng::GameObject* root = Make("form");
    root->AddComponent<eng::ui::Canvas>()->SetSortingOrder(c.originalDepth);
    eng::GameObject* nested = Make("nested", root);
    auto* nestedCanvas = nested->AddComponent<eng::ui::Canvas>();
    // The nested canvas sits 4 above the root and the hidden one 9 above it; these gaps must
    // survive each depth change.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(c.originalDepth + 4);
    eng::GameObject* hidden = Make("hidden", nested);
    auto* hiddenCanvas = hidden->AddComponent<eng::ui::Canvas>();
    hiddenCanvas->SetSortingOrder(c.originalDepth + 9);
    // This canvas is inactive and has no sorting override of its own, yet its order has to move
    // with the form's, or it would show at a stale depth once activated.
    hidden->SetActive(false);
    auto* form = root->AddComponent<GuiFormEx>();
    // The root canvas needs its order by now: after OnInit the form reports that order as its
    // original depth.
    form->OnInit(nullptr);
    EXPECT_EQ(form->OriginalDepth(), c.originalDepth);

    // Twice: the second change starts from the order the first one left.
    for (int step : {0, 1}) {
      // For {50, 3, -2} step 0 gives 100 * (50 + 3) - 2 = 5298, with the nested canvas at 5302.
      // Step 1 uses 60 and 4 and gives 6398. Adding the new depth on top of the old order instead
      // of replacing it would fail here.
      int g = c.groupDepth + step * 10, d = c.depthInGroup + step;
      form->OnDepthChanged(g, d);
      int expected = 100 * (g + d) + c.originalDepth;
      EXPECT_EQ(form->Depth(), expected);
      EXPECT_EQ(nestedCanvas->sortingOrder(), expected + 4);
      EXPECT_EQ(hiddenCanvas->sortingOrder(), expected + 9);
    }
    world.DestroyImmediate(root);
  }
}

TEST_F(BareWorld, NameMapGivesTheFirstObjectDepthFirstRootFirstInactiveIncluded) {
  eng::GameObject* root = Make("icon");
  eng::GameObject* box = Make("box", root);
  eng::GameObject* iconChild = Make("icon", box);
  eng::GameObject* hidden = Make("hidden", root);
  hidden->SetActive(false);
  eng::GameObject* deepIcon = Make("icon", hidden);
  eng::GameObject* label = Make("label", hidden);
  Make("box", hidden);
  // Depth first, the tree reads icon, box, icon, hidden, icon, label, box. The first object of a
  // name wins, so "icon" is the root itself and "box" is the root's direct child, not the one
  // under hidden.
  auto* behavior = root->AddComponent<UIBehavior>();

  EXPECT_EQ(behavior->FindGameObject("icon"), root);
  EXPECT_EQ(behavior->FindGameObject("box"), box);
  EXPECT_EQ(behavior->FindGameObject("label"), label) << "inactive objects are mapped";
  EXPECT_EQ(behavior->FindGameObject("missing"), nullptr);
  EXPECT_EQ(behavior->FindButton("box"), nullptr)
      << "an object without the component gives nothing";
  // FirstNamed searches from the object it is given, so the same name leads to a different object
  // in each subtree.
  EXPECT_EQ(UIBehavior::FirstNamed(*box, "icon"), iconChild);
  EXPECT_EQ(UIBehavior::FirstNamed(*hidden, "icon"), deepIcon);
}

TEST_F(BareWorld, FadeOfNoTimeEndsInItsFirstStepAndATimedFadeReachesItsTarget) {
  auto* group = Make("form")->AddComponent<eng::ui::CanvasGroup>();
  group->alpha = 0;
  SequenceRunner runner;
  // No Step() follows: Start itself has to carry a fade of zero length to its end, so that no
  // frame is shown at the old alpha.
  runner.Start(UIExtension::FadeToAlpha(group, 1, 0));
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FALSE(runner.Running());

  runner.Start(UIExtension::FadeToAlpha(group, 0, 0.5f));
  // Three steps make 0.3 of 0.5 seconds, so alpha has gone 60% of the way from 1 to 0 and stands
  // at 0.4.
  for (int i = 0; i < 3; ++i) runner.Step(0.1f);
  EXPECT_NEAR(group->alpha, 0.4f, 1e-5);
  // Five more steps bring the total to 0.8 seconds, past the end of the fade: alpha must stop at 0
  // and not run below it.
  for (int i = 0; i < 5; ++i) runner.Step(0.1f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(runner.Running());
}

TEST_F(BareWorld, WidgetTableNamesTheTemplateTheNameAndWhatIsWrong) {
  eng::GameObject* root = Make("Form");
  Make("title", root)->AddComponent<eng::ui::Canvas>();  // an object that is not a text
  eng::GameObject* box = Make("box", root);
  Make("ok_btn", box);                                    // a plain object first ...
  Make("ok_btn", root)->AddComponent<eng::ui::Button>();  // ... hides the button of the same name
  Make("good_btn", root)->AddComponent<eng::ui::Button>();
  // Each row holds a template, an object name and the widget type expected there. "GameObject"
  // asks for no component, so the plain box passes.
  const std::vector<ContractEntry> contract = {
      {"T.json", "title", "Button"},   {"T.json", "ok_btn", "Button"},
      {"T.json", "gone", "Text"},      {"T.json", "good_btn", "Button"},
      {"T.json", "box", "GameObject"}, {"Other.json", "gone", "Text"}};
  // The good_btn and box rows pass and the Other.json row belongs to another template, which
  // leaves three errors in the order of the rows.
  std::vector<std::string> errors = CheckContract(*root, "T.json", contract);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "T.json: 'title' is a Canvas but must be a Button");
  // rfind(prefix, 0) can match at position 0 alone, so this is a starts-with test; the end of the
  // message is left open.
  EXPECT_EQ(
      errors[1].rfind(
          "T.json: 'ok_btn' is hidden behind an earlier object of the same name (Form/box/ok_btn",
          0),
      0u)
      << errors[1];
  EXPECT_EQ(errors[2], "T.json: 'gone' is missing");
  // A template is listed once, in order of first appearance, although T.json has five rows.
  EXPECT_EQ(ContractTemplates(contract), (std::vector<std::string>{"T.json", "Other.json"}));
}

// ---- In the running game ----

// A form with one button and one event handler, counting what reaches them.
class CountingForm : public GuiFormEx {
 public:
  // The game creates the form from its template, so the tests set and read it through statics;
  // SetUp resets them.
  static inline int clicks = 0;
  static inline int events = 0;
  static inline bool closeInOpen = false;
  std::string_view TypeName() const override { return "CountingForm"; }

  void OnOpen(void* userData) override {
    GuiFormEx::OnOpen(userData);
    btn = GetBehavior()->FindButton("btn");
    // Wired on every open, not once per instance, because a pooled form is opened again. The close
    // has to drop both the listener and the subscription, or a second open would count everything
    // twice.
    AddButtonListener(btn, [] { ++clicks; });
    Subscribe(MainFormTogglesEventArgs::EventId, fw::EventHandler(this, &CountingForm::OnToggle));
    // Runs last, so the close begins on a form that is fully wired but whose opening has not
    // finished.
    if (closeInOpen) Close();
  }
  void OnToggle(void*, fw::GameEventArgs&) { ++events; }
  eng::ui::Button* btn = nullptr;

 private:
  UIBehavior* GetBehavior() { return gameObject().GetComponent<UIBehavior>(); }
};

// The names tie this to the code: the component type is the one given to RegisterFormType, and
// "btn" is what OnOpen looks up.
constexpr const char* kCountingForm = R"({"root": {"name": "CountingForm", "components": [
  {"type": "RectTransform"}, {"type": "CountingForm"}, {"type": "UIBehavior"}],
  "children": [{"name": "btn", "components": [
    {"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"}, {"type": "Button"}]}]}})";

class FormsInGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game = new Testing::StartedGame("form_base");
    // The type has to be registered before a form is opened from the template that names it.
    RegisterFormType<CountingForm>("CountingForm");
    countingForm = game->WriteTemplate("CountingForm", kCountingForm);
    // The tests use forms of their own: the home screen the game opens (whose stage select closes
    // at a tab event, and whose tutorial mask takes touches) goes first.
    GameEntry::UI->CloseAllLoadedUIForms();
    game->Frames(2);
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(game->started());
    CountingForm::clicks = CountingForm::events = 0;
    CountingForm::closeInOpen = false;
    sounds.clear();
    SoundExtension::SetStartListener([this](int id, bool) { sounds.push_back(id); });
  }
  void TearDown() override {
    // The listener captures this fixture, which is destroyed after the test, so it is removed
    // first. The forms closed below then add nothing to the list either.
    SoundExtension::SetStartListener(nullptr);
    ui().CloseAllLoadedUIForms();
    game->Frames(2);
  }
  static fw::UIComponent& ui() { return *GameEntry::UI; }
  static std::vector<fw::UIForm*> FormsOf(const std::string& asset) {
    return ui().GetUIForms(asset);
  }
  // Knows two forms only: any id other than UISettingForm gives the path of UIArmyForm.
  static std::string AssetOf(EnumUIForm id) {
    return "Assets/GameMain/UI/UIForms/" +
           std::string(id == EnumUIForm::UISettingForm ? "UISettingForm" : "UIArmyForm") + ".json";
  }
  // Gives the frontmost open counting form after two frames for loading, or null if none is open
  // by then, as when it closed itself. Callers check for null before using it.
  CountingForm* OpenCounting() {
    ui().OpenUIForm(countingForm, "Popup", UIExtension::kOpenPriority);
    game->Frames(2);
    auto forms = FormsOf(countingForm);
    return forms.empty() ? nullptr : static_cast<CountingForm*>(forms.front()->Logic());
  }

  static inline Testing::StartedGame* game = nullptr;
  static inline std::string countingForm;
  std::vector<int> sounds;
};

TEST_F(FormsInGame, TheFormRootScalesFromTheReferenceWidthAndGroupsSortByDepth) {
  eng::GameObject* root = fw::ModuleRegistry::Get<fw::UIManager>().InstanceRoot();
  ASSERT_NE(root, nullptr);
  auto* canvas = root->GetComponent<eng::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->isRootCanvas());
  auto* popup = ui().GetUIGroup("Popup");
  ASSERT_NE(popup, nullptr);
  auto* groupCanvas = popup->Handle()->GetComponent<eng::ui::Canvas>();
  ASSERT_NE(groupCanvas, nullptr);
  // A group takes 100 orders per depth step, the same scale as the 100 * (group depth + depth in
  // group) of a form's own canvas.
  EXPECT_EQ(groupCanvas->sortingOrder(), 100 * popup->Depth());
  EXPECT_EQ(fw::ClassRegistry::NameOf(typeid(*popup->Helper())), "Ombrel.GuiGroupHelper");
}

TEST_F(FormsInGame, AFormIsOpaqueInTheFrameItOpens) {
  ASSERT_TRUE(UIExtension::OpenUIForm(EnumUIForm::UISettingForm).has_value());
  // Steps one frame at a time so that the frame in which the form appears is itself looked at. A
  // frame without the form checks nothing, which is why the count is asserted after the loop.
  for (int i = 0; i < 3; ++i) {
    game->Frames(1);
    for (fw::UIForm* f : FormsOf(AssetOf(EnumUIForm::UISettingForm)))
      EXPECT_FLOAT_EQ(static_cast<GuiForm*>(f->Logic())->CanvasGroup()->alpha, 1);
  }
  ASSERT_EQ(FormsOf(AssetOf(EnumUIForm::UISettingForm)).size(), 1u);
  ui().CloseAllLoadedUIForms();
  game->Frames(1);
  // From the instance pool it opens inside the call.
  ASSERT_TRUE(UIExtension::OpenUIForm(EnumUIForm::UISettingForm).has_value());
  // No frame runs between the call and this check, so the pooled form must be open and opaque
  // already.
  auto forms = FormsOf(AssetOf(EnumUIForm::UISettingForm));
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<GuiForm*>(forms.front()->Logic())->CanvasGroup()->alpha, 1);
}

TEST_F(FormsInGame, ACloseBegunInOnOpenIsNotUndoneByTheResumeThatFollows) {
  CountingForm::closeInOpen = true;
  fw::LogCapture log;
  ui().OpenUIForm(countingForm, "Popup", UIExtension::kOpenPriority);
  // Enough frames for the close to finish. If the resume after OnOpen had revived the form, it
  // would still be listed.
  game->Frames(3);
  EXPECT_TRUE(FormsOf(countingForm).empty());
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 0u);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
}

TEST_F(FormsInGame, ASingleInstanceFormIsOpenedOnceWhileLoadingAndWhileOpen) {
  fw::LogCapture log;
  // An empty optional means that nothing was opened. The second call comes before any frame has
  // run, so it meets a form that is still loading.
  EXPECT_TRUE(UIExtension::OpenUIForm(EnumUIForm::UIArmyForm).has_value());
  EXPECT_FALSE(UIExtension::OpenUIForm(EnumUIForm::UIArmyForm).has_value()) << "while loading";
  game->Frames(2);
  EXPECT_FALSE(UIExtension::OpenUIForm(EnumUIForm::UIArmyForm).has_value()) << "while open";
  game->Frames(2);
  EXPECT_EQ(FormsOf(AssetOf(EnumUIForm::UIArmyForm)).size(), 1u);
  EXPECT_TRUE(UIExtension::HasUIForm(GameEntry::UI, EnumUIForm::UIArmyForm));
  // Without a group name the whole UI is searched; with one, the form must be in that group.
  EXPECT_TRUE(UIExtension::HasUIForm(GameEntry::UI, EnumUIForm::UIArmyForm, "Main"));
  EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI, EnumUIForm::UIArmyForm, "Popup"));
  // Refusing a second opening is normal behaviour and must not log a warning.
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 0u);
}

TEST_F(FormsInGame, AnIdWithoutARowWarnsWithTheIdAndOpensNothing) {
  fw::LogCapture log;
  int before = UIExtension::UIFormsCount(GameEntry::UI);
  EXPECT_FALSE(UIExtension::OpenUIForm(999).has_value());
  game->Frames(1);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Can not load UI form '999' from data table."));
  EXPECT_EQ(UIExtension::UIFormsCount(GameEntry::UI), before);
}

TEST_F(FormsInGame, AReopenedFormRunsEachClickAndEventOnceAndKeepsNothingAfterItsClose) {
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  // The running game may hold handlers for this event too, so later counts are compared with this
  // one and not with zero.
  size_t handlersBefore = events.Count(MainFormTogglesEventArgs::EventId);
  CountingForm* form = OpenCounting();
  ASSERT_NE(form, nullptr);
  form->Close(true);
  game->Frames(2);
  EXPECT_EQ(events.Count(MainFormTogglesEventArgs::EventId), handlersBefore);
  CountingForm* again = OpenCounting();
  ASSERT_EQ(again, form) << "the pool hands out the same instance";

  again->btn->Press();
  // FireNow calls the handlers before it returns, so the counters can be read without stepping a
  // frame.
  events.FireNow(this, MainFormTogglesEventArgs::Create(MainFormToggleType::Army));
  EXPECT_EQ(CountingForm::clicks, 1);
  EXPECT_EQ(CountingForm::events, 1);
  // The list covers the whole test so far, both opens and the close between them included, and
  // holds exactly one sound.
  EXPECT_EQ(sounds, std::vector<int>{32});

  again->Close();
  // Checked before any frame runs: input must stop when the close begins, not when the form is
  // gone.
  EXPECT_FALSE(again->btn->IsInteractable()) << "a form whose close has begun takes no input";
  game->Frames(2);
  EXPECT_TRUE(FormsOf(countingForm).empty());
  EXPECT_EQ(events.Count(MainFormTogglesEventArgs::EventId), handlersBefore);
  EXPECT_EQ(again->btn->onClick.listenerCount(), 0u);
  EXPECT_FALSE(again->HasSubscriber());
}

TEST_F(FormsInGame, EveryFormOpensByIdWithItsWidgetsAndClosesCleanly) {
  fw::LogCapture log;
  size_t mainOpenedHere = 0;
  // Covers 101 and 103 to 115, fourteen ids in all; 102 is not among them.
  std::vector<int> ids = {101};
  for (int id = 103; id <= 115; ++id) ids.push_back(id);
  for (int id : ids) {
    SCOPED_TRACE(id);
    // The home screen opens 101, 103 and 115 itself; an earlier test may have closed them.
    if (!UIExtension::HasUIForm(GameEntry::UI, id)) {
      ASSERT_TRUE(UIExtension::OpenUIForm(id).has_value());
      // Also serves as the number of errors expected at the end: 1 if this test opened the main
      // form without its parameter, otherwise 0.
      if (id == 101) mainOpenedHere = 1;
    }
    game->Frames(2);
    GuiForm* form = UIExtension::GetUIForm(GameEntry::UI, id);
    ASSERT_NE(form, nullptr);
    // Each contract error is reported as a failure of its own, so one run names all the broken
    // widgets of all the forms.
    for (const std::string& e :
         CheckContract(form->gameObject(), form->UIForm()->UIFormAssetName()))
      ADD_FAILURE() << e;
    form->Close();
    game->Frames(2);
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI, id));
  }
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 0u);
  // The main form opened here without its parameter says so and stays unwired.
  EXPECT_EQ(log.Count(fw::LogLevel::Error, "uiMainParam is nil"), mainOpenedHere);
  // Equal to the count of that one message, so no other error was logged.
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), mainOpenedHere);
}

TEST_F(FormsInGame, AFormPausedUnderAnotherStillClosesWithItsFade) {
  CountingForm* form = OpenCounting();
  ASSERT_NE(form, nullptr);
  form->OnPause();  // as under a form that pauses the ones it covers: hidden, no frames of its own
  ASSERT_FALSE(form->gameObject().activeInHierarchy());
  // The form is inactive and gets no updates, so its fade cannot depend on them; otherwise the
  // close would not finish and the form would stay listed.
  form->Close();
  game->Frames(2);
  EXPECT_TRUE(FormsOf(countingForm).empty());
}

TEST_F(FormsInGame, ClosingAClosedFormIsALoggedNoOp) {
  CountingForm* form = OpenCounting();
  ASSERT_NE(form, nullptr);
  form->Close(true);
  // The capture starts after the first, valid close, so the two warnings belong to the two
  // repeated calls, one each.
  fw::LogCapture log;
  form->Close(true);
  form->Close();
  game->Frames(2);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 2u);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Ombrel
