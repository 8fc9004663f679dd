#pragma once
// Ticks every framework and game module once per frame from the launcher scene (procedures
// first, the event pool's delivery last: see ModulePriority), and shuts them all down, in
// reverse, when it is destroyed.
#include "framework/core/framework_component.h"

namespace fw {

class FrameworkDriver : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "FrameworkDriver"; }

 protected:
  void Update(float elapseSeconds) override;
  void OnDestroy() override;
};

// The base component: run-wide switches of the framework.
class BaseComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "BaseComponent"; }
  bool EditorResourceMode = false;  // assets read straight from the build's asset folder
};

}  // namespace fw
