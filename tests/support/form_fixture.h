#pragma once
// A world with the form manager on a 750 x 1560 screen, forms loaded from the build's assets
// (OMBREL_ASSETS) into the group "Default", tweens, pointer input and a frame that runs the
// engine and the framework modules. Form types are registered by the test before it opens them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/templates/core_components.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register_ui_components.h"
#include "framework/core/framework_module.h"
#include "framework/resource/resource_manager.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/register_form_base.h"

namespace test_support {

class FormFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  FormFixture() : screen(750, 1560), tweens(world) {
    eng::RegisterCoreComponents();
    eng::RegisterUiComponents();
    Ombrel::RegisterFormBase();
    world.SetService<eng::Screen>(&screen);
    world.SetService<eng::Input>(&input);
    world.SetService<eng::TweenManager>(&tweens);
    world.AddHook(&input);
    world.AddHook(&tweens);
    const char* assets = std::getenv("OMBREL_ASSETS");
    fw::ModuleRegistry::Get<fw::ResourceManager>().SetReadOnlyPath(assets ? assets : "Assets");
    eng::GameObject* root = world.CreateObject("UI Form Instances");
    root->AddComponent<eng::ui::Canvas>();
    ui().SetInstanceRoot(root);
    ui().AddUIGroup("Default", 1);
    uiComponent = world.CreateObject("UI")->AddComponent<fw::UIComponent>();
    Ombrel::GameEntry::UI = uiComponent;
  }
  ~FormFixture() override {
    Ombrel::GameEntry::UI = nullptr;
    world.RemoveHook(&tweens);
    world.RemoveHook(&input);
    fw::ModuleRegistry::ShutdownAll();
  }

  fw::UIManager& ui() { return fw::ModuleRegistry::Get<fw::UIManager>(); }
  static std::string FormPath(const std::string& name) {
    return "Assets/GameMain/UI/UIForms/" + name + ".json";
  }

  void Frame() {
    clock.Advance(kFrame);
    loop.Tick();
    fw::ModuleRegistry::Update(float(kFrame), float(kFrame));
    world.FlushDestroyed();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(double s) { Frames(int(s / kFrame + 0.999)); }

  // Opens a form by asset path with user data and runs the frame that loads it; its logic as T.
  template <class T>
  T* Open(const std::string& name, void* userData = nullptr) {
    int serial = ui().OpenUIForm(FormPath(name), "Default", 50, false, userData);
    Frame();
    fw::UIForm* form = ui().GetUIForm(serial);
    EXPECT_NE(form, nullptr) << name << " did not open";
    return form ? dynamic_cast<T*>(form->Logic()) : nullptr;
  }
  bool IsOpen(const std::string& name) { return ui().HasUIForm(FormPath(name)); }

  // Pointer presses at screen pixels (origin lower-left), taking effect in the next frame.
  void Press(eng::Vec2 at) { Push(eng::PointerPhase::Down, at); }
  void Move(eng::Vec2 at) { Push(eng::PointerPhase::Move, at); }
  void Release(eng::Vec2 at) { Push(eng::PointerPhase::Up, at); }
  void Push(eng::PointerPhase phase, eng::Vec2 at) {
    input.Push(
        eng::PointerEvent{phase, eng::PointerEvent::kMouseId, at, world.time().unscaledTime});
  }

  eng::World world;
  eng::Screen screen;
  eng::Input input;
  eng::TweenManager tweens;
  eng::VirtualClock clock;
  eng::FrameLoop loop{world, clock};
  fw::UIComponent* uiComponent = nullptr;
};

}  // namespace test_support
