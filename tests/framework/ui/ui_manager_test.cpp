/*
 * Drives the UI manager with small form files written to a temp folder, and judges it mainly by
 * the order of the hooks its forms record. The forms write to one list owned by the fixture, while
 * open successes and failures come back as events that the fixture stores. A test asks for a form,
 * runs a frame so that the load and its event can arrive, then compares the lists. The modules
 * live in a global registry, so they are shut down after each test. The last test configures the
 * same manager from a scene document instead.
 */
#include "framework/ui/ui_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/templates/component_registry.h"
#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"
#include "framework/resource/resource_manager.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The manager builds the forms from their files, so a test cannot hand them a list; they find it
// here. Note uses the pointer unchecked, so it must be set before a form runs its first hook.
std::vector<std::string>* g_hooks = nullptr;

// Records every hook as "<object name>.<hook>".
class RecordingForm : public fw::UIFormLogic {
 public:
  std::string_view TypeName() const override { return "RecordingForm"; }
  // The object name comes from the root of the form's file, so opening Main.json is recorded as
  // "Main.Open".
  void Note(const std::string& hook) { g_hooks->push_back(gameObject().name() + "." + hook); }
  // The comma runs the base hook first, so the note is made once the base work is done.
  void OnInit(void* u) override { UIFormLogic::OnInit(u), Note("Init"); }
  void OnRecycle() override { Note("Recycle"); }
  void OnOpen(void* u) override { UIFormLogic::OnOpen(u), Note("Open"); }
  void OnClose(bool s, void* u) override { UIFormLogic::OnClose(s, u), Note("Close"); }
  void OnPause() override { UIFormLogic::OnPause(), Note("Pause"); }
  void OnResume() override { UIFormLogic::OnResume(), Note("Resume"); }
  void OnCover() override { Note("Cover"); }
  void OnReveal() override { Note("Reveal"); }
  void OnRefocus(void*) override { Note("Refocus"); }
  // The group's depth comes first, then the place inside the group: "Depth20,2" is the second form
  // from the bottom in a group at depth 20.
  void OnDepthChanged(int g, int d) override {
    Note("Depth" + std::to_string(g) + "," + std::to_string(d));
  }
  void OnUpdate(float, float) override { ++updates; }  // counted, not noted: it runs every frame
  int updates = 0;
};

// The cast is unchecked. It holds because each form file that SetUp writes carries a RecordingForm
// component.
int Updates(fw::UIForm* form) { return static_cast<RecordingForm*>(form->Logic())->updates; }

class UIFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g_hooks = &hooks;
    // Ties the type name used in the form files to the C++ class; it must be in place before a
    // form file is instantiated.
    eng::ComponentRegistry::Register(
        "RecordingForm", [](eng::GameObject& o, const nlohmann::json&, eng::TemplateContext&) {
          return static_cast<eng::Component*>(o.AddComponent<RecordingForm>());
        });
    fs::create_directories(folder / "GameMain/UI/UIForms");
    // The root gets the name of its file, which tells the forms apart in the hook list. Each
    // stream is a temporary, so the file is flushed and closed before the next step.
    for (const char* name : {"Main", "Pause", "Tips"})
      std::ofstream(folder / "GameMain/UI/UIForms" / (std::string(name) + ".json"))
          << R"({"root": {"name": ")" << name
          << R"(", "components": [{"type": "RecordingForm"}]}})";
    // Asset paths start with "Assets/", the files on disk do not:
    // "Assets/GameMain/UI/UIForms/Main.json" is read from GameMain/UI/UIForms/Main.json below this
    // folder.
    fw::ModuleRegistry::Get<fw::ResourceManager>().SetReadOnlyPath(folder.string());
    ui().SetInstanceRoot(world.CreateObject("UI"));
    auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
    events.Subscribe(fw::OpenUIFormSuccessEventArgs::EventId,
                     fw::EventHandler::Keyed(this, 1, [this](void*, fw::GameEventArgs& e) {
                       // The cast rests on the event id subscribed to above. Only the serial and
                       // the user pointer are copied out; the event object itself is not kept.
                       auto& s = static_cast<fw::OpenUIFormSuccessEventArgs&>(e);
                       opened.push_back({s.UIForm->SerialId(), s.UserData});
                     }));
    events.Subscribe(
        fw::OpenUIFormFailureEventArgs::EventId,
        fw::EventHandler::Keyed(this, 2, [this](void*, fw::GameEventArgs& e) {
          failures.push_back(static_cast<fw::OpenUIFormFailureEventArgs&>(e).ErrorMessage);
        }));
  }
  // Runs before the fixture's members are destroyed, so the handlers that captured this and the
  // hook list are still valid during the shutdown.
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  fw::UIManager& ui() { return fw::ModuleRegistry::Get<fw::UIManager>(); }
  // One game frame: the modules update first, then the world flushes the objects marked for
  // destruction, so a test sees the state after both.
  void Frame() {
    fw::ModuleRegistry::Update(0.02f, 0.02f);
    world.FlushDestroyed();
  }
  static std::string Form(const char* name) {
    return std::string("Assets/GameMain/UI/UIForms/") + name + ".json";
  }
  // Opens unless a form of that asset is open or loading, as the game's single-instance forms do.
  std::optional<int> OpenSingle(const char* name, const char* group, bool pauseCovered = false) {
    // Both checks are needed. A form that is still loading is not yet reported by HasUIForm, so
    // without the first one a second request could slip in before the load ends.
    if (ui().IsLoadingUIForm(Form(name)) || ui().HasUIForm(Form(name))) return std::nullopt;
    return ui().OpenUIForm(Form(name), group, 50, pauseCovered);
  }

  eng::World world;
  TempDir folder{"fw_ui"};
  std::vector<std::string> hooks;
  std::vector<std::pair<int, void*>> opened;
  std::vector<std::string> failures;
};

TEST_F(UIFixture, AFormOpensOnALaterFrameAndSingleInstanceChecksSeeItLoadingAndOpen) {
  ui().AddUIGroup("Default", 1);
  int param = 0;
  // The address of param serves only as a token: the success event must bring back this same
  // pointer.
  int serial = ui().OpenUIForm(Form("Main"), "Default", 50, false, &param);
  EXPECT_TRUE(ui().IsLoadingUIForm(serial));
  EXPECT_TRUE(ui().IsLoadingUIForm(Form("Main")));
  EXPECT_FALSE(ui().HasUIForm(Form("Main")));
  EXPECT_FALSE(OpenSingle("Main", "Default"));  // refused while loading
  // This one frame both finishes the load and delivers the success event.
  Frame();
  ASSERT_TRUE(ui().HasUIForm(serial));
  EXPECT_FALSE(ui().IsLoadingUIForm(Form("Main")));
  EXPECT_EQ(opened, (std::vector<std::pair<int, void*>>{{serial, &param}}));
  EXPECT_FALSE(OpenSingle("Main", "Default"));  // refused while open
  // Had a refused call queued a load after all, this extra frame would let a second form appear.
  Frame();
  EXPECT_EQ(ui().GetUIForms(Form("Main")).size(), 1u);
  // A new form gets its depth first, then Resume and Reveal, although nothing had paused or
  // covered it before.
  EXPECT_EQ(hooks, (std::vector<std::string>{"Main.Init", "Main.Open", "Main.Depth1,1",
                                             "Main.Resume", "Main.Reveal"}));
}

TEST_F(UIFixture, FormsAreSortedByGroupDepthAndPlaceInTheGroup) {
  // Added in the reverse of the drawing order, so the order checked below can come only from the
  // depths.
  ui().AddUIGroup("Top", 10);
  ui().AddUIGroup("Default", 1);
  ASSERT_EQ(ui().GetAllUIGroups().size(), 2u);
  EXPECT_EQ(ui().GetAllUIGroups()[0]->Name(), "Default");
  EXPECT_EQ(ui().GetUIGroup("Top")->Helper()->Depth(), 10);
  eng::GameObject* root = ui().InstanceRoot();
  EXPECT_EQ(root->GetChild(0), ui().GetUIGroup("Default")->Handle());  // drawn first
  EXPECT_EQ(root->GetChild(1), ui().GetUIGroup("Top")->Handle());

  int main = ui().OpenUIForm(Form("Main"), "Default");
  ui().OpenUIForm(Form("Tips"), "Top");
  Frame();
  int pause = ui().OpenUIForm(Form("Pause"), "Default");
  Frame();
  fw::UIGroup* group = ui().GetUIGroup("Default");
  EXPECT_EQ(group->CurrentUIForm()->SerialId(), pause);
  // Depth in a group counts from 1 at the bottom, so the newer of two forms has 2. The form in
  // "Top" does not count here.
  EXPECT_EQ(ui().GetUIForm(pause)->DepthInUIGroup(), 2);
  EXPECT_EQ(ui().GetUIForm(main)->DepthInUIGroup(), 1);
  EXPECT_EQ(group->Handle()->GetChild(1),
            ui().GetUIForm(pause)->Handle());  // the top form is the last child

  hooks.clear();
  // The hooks run from the new top form downwards: Main moves to 2 and is revealed, then Pause
  // drops to 1 and is covered. Refocus comes last, when the group is in its new order.
  ui().RefocusUIForm(ui().GetUIForm(main));
  EXPECT_EQ(ui().GetUIForm(main)->DepthInUIGroup(), 2);
  EXPECT_EQ(hooks, (std::vector<std::string>{"Main.Depth1,2", "Main.Reveal", "Pause.Depth1,1",
                                             "Pause.Cover", "Main.Refocus"}));
  hooks.clear();
  // 20 passes the 10 of "Top", so the group's root moves from child 0 to child 1. Both forms hear
  // of the new group depth, top one first, with their places unchanged.
  ui().SetUIGroupDepth("Default", 20);
  EXPECT_EQ(root->GetChild(1), group->Handle());
  EXPECT_EQ(hooks, (std::vector<std::string>{"Main.Depth20,2", "Pause.Depth20,1"}));
}

TEST_F(UIFixture, AFormThatPausesCoveredFormsPausesThemUntilItCloses) {
  ui().AddUIGroup("Default", 1);
  int main = ui().OpenUIForm(Form("Main"), "Default");
  Frame();
  hooks.clear();
  // The last argument makes this form pause the ones below it, not merely cover them.
  int pause = ui().OpenUIForm(Form("Pause"), "Default", 0, true);
  Frame();
  EXPECT_EQ(hooks, (std::vector<std::string>{"Pause.Init", "Pause.Open", "Pause.Depth1,2",
                                             "Pause.Resume", "Pause.Reveal", "Main.Cover",
                                             "Main.Pause"}));  // Main keeps depth 1
  // Pausing also deactivates the form's object, so a covered form of this kind is not shown.
  EXPECT_FALSE(ui().GetUIForm(main)->Handle()->activeSelf());
  // Open forms update every frame; a paused one waits.
  int mainUpdates = Updates(ui().GetUIForm(main));
  // Earlier frames have already counted some updates, so the checks below compare with these
  // starting values.
  int pauseUpdates = Updates(ui().GetUIForm(pause));
  Frame();
  Frame();
  EXPECT_EQ(Updates(ui().GetUIForm(main)), mainUpdates);
  EXPECT_EQ(Updates(ui().GetUIForm(pause)), pauseUpdates + 2);
  hooks.clear();
  ui().CloseUIForm(pause);
  // Read without running a frame: closing does its work inside the call. The closing form is
  // covered and paused before Close, and only then does the form below resume.
  EXPECT_EQ(hooks, (std::vector<std::string>{"Pause.Cover", "Pause.Pause", "Pause.Close",
                                             "Main.Resume", "Main.Reveal"}));
  EXPECT_TRUE(ui().GetUIForm(main)->Handle()->activeSelf());
  Frame();
  EXPECT_EQ(Updates(ui().GetUIForm(main)), mainUpdates + 1);
}

TEST_F(UIFixture, ClosingAClosedFormIsALoggedNoOpAndAReopenUsesThePooledInstance) {
  ui().AddUIGroup("Default", 1);
  int first = ui().OpenUIForm(Form("Main"), "Default");
  Frame();
  // Kept past the close on purpose, to try the overload that takes a form as well as the one that
  // takes a serial.
  fw::UIForm* form = ui().GetUIForm(first);
  eng::GameObject* instance = form->Handle();
  ui().CloseUIForm(first);
  // Drops the hooks of the first, real close, so any entry after this would come from the repeated
  // ones.
  hooks.clear();
  fw::LogCapture capture;
  ui().CloseUIForm(first);
  ui().CloseUIForm(form);
  EXPECT_TRUE(hooks.empty());
  // One warning for each repeated close, by serial and by pointer.
  EXPECT_EQ(capture.CountAt(fw::LogLevel::Warning), 2u);
  Frame();
  // Recycle waits for the next frame instead of running inside CloseUIForm.
  EXPECT_EQ(hooks, std::vector<std::string>{"Main.Recycle"});

  hooks.clear();
  int second = ui().OpenUIForm(Form("Main"), "Default");
  ASSERT_TRUE(ui().HasUIForm(second));  // at once, from the pool
  EXPECT_NE(second, first);
  EXPECT_EQ(ui().GetUIForm(second)->Handle(), instance);
  EXPECT_EQ(hooks.front(), "Main.Open");  // no second Init

  // Closing while loading drops the load; a missing form fails with its path.
  int loading = ui().OpenUIForm(Form("Tips"), "Default");
  ui().CloseUIForm(loading);
  ui().OpenUIForm(Form("Nowhere"), "Default");
  // Removes the entry of the first open only. The pooled form is already open, but its event is
  // still queued and arrives in the next frame.
  opened.clear();
  Frame();
  EXPECT_FALSE(ui().HasUIForm(Form("Tips")));
  EXPECT_EQ(opened.size(), 1u);  // only the pooled reopen's event
  ASSERT_EQ(failures.size(), 1u);
  // Only the end of the path is compared, since the temp folder in front of it varies.
  EXPECT_NE(failures[0].find("GameMain/UI/UIForms/Nowhere.json"), std::string::npos) << failures[0];
  // An unknown group throws at the call, unlike a missing file, which is reported later by an
  // event.
  EXPECT_THROW(ui().OpenUIForm(Form("Main"), "NoGroup"), fw::FrameworkException);
}

TEST_F(UIFixture, CloseAllLoadedFormsClosesEveryGroup) {
  ui().AddUIGroup("A", 1);
  ui().AddUIGroup("B", 2);
  ui().OpenUIForm(Form("Main"), "A");
  ui().OpenUIForm(Form("Tips"), "B");
  // A second form in "A", so that closing has to empty a group holding more than one.
  ui().OpenUIForm(Form("Pause"), "A");
  Frame();
  EXPECT_EQ(ui().GetAllLoadedUIForms().size(), 3u);
  ui().CloseAllLoadedUIForms();
  // No frame is run in between: the forms leave the loaded list during the call.
  EXPECT_TRUE(ui().GetAllLoadedUIForms().empty());
}

}  // namespace

#include "engine/templates/template_instantiator.h"
#include "framework/core/class_registry.h"

namespace {

class DepthRecordingHelper : public fw::UIGroupHelper {
 public:
  // The helper is created from its type name, so the test has no instance to pass a list to. It
  // must be set before the first SetDepth, which uses it unchecked.
  static inline std::vector<int>* depths = nullptr;
  void SetDepth(int depth) override {
    // The base keeps the depth as usual; the override only adds the record.
    UIGroupHelper::SetDepth(depth);
    depths->push_back(depth);
  }
};

TEST(UIComponentType, TheLauncherSceneConfiguresTheGroups) {
  // Both registrations come before the document, which refers to the component and to the helper
  // by name.
  fw::RegisterUIComponentType();
  fw::ClassRegistry::Register<DepthRecordingHelper>("Test.DepthRecordingHelper");
  std::vector<int> depths;
  DepthRecordingHelper::depths = &depths;
  eng::World world;
  eng::MemoryAssetProvider assets;
  eng::TemplateInstantiator make(world, assets);
  auto made = make.InstantiateDocument(
      nlohmann::json::parse(R"({"root": {"name": "Framework", "components": [{"type": "UIComponent",
        "uiGroups": [{"name": "Default", "depth": 1}, {"name": "Guide", "depth": 5}],
        "instanceRoot": "Canvas", "uiGroupHelperTypeName": "Test.DepthRecordingHelper"}],
        "children": [{"name": "Canvas"}]}})"),
      "launcher", nullptr);
  ASSERT_TRUE(made) << made.ErrorText();
  auto& ui = fw::ModuleRegistry::Get<fw::UIManager>();
  EXPECT_EQ(ui.UIGroupCount(), 2);
  EXPECT_EQ(ui.GetUIGroup("Guide")->Depth(), 5);
  // "Canvas" is a child of the object that carries the component, so the name is resolved even
  // though the document lists the children after the components.
  EXPECT_EQ(ui.InstanceRoot(), made.root->Find("Canvas"));
  // One call per group, in the order the document lists them.
  EXPECT_EQ(depths, (std::vector<int>{1, 5}));
  EXPECT_NE(dynamic_cast<DepthRecordingHelper*>(ui.GetUIGroup("Guide")->Helper()), nullptr);
  auto bad = make.InstantiateDocument(
      nlohmann::json::parse(
          R"({"root": {"name": "F", "components": [{"type": "UIComponent", "uiGroups": [{"depth": 1}]}]}})"),
      "launcher", nullptr);
  // The group has no name, and that one bad entry makes the whole document fail.
  EXPECT_FALSE(bad);
  // There is no fixture here, so the test shuts the modules down itself, while world and depths
  // still exist.
  fw::ModuleRegistry::ShutdownAll();
}

}  // namespace
