#pragma once
// The debugger: windows registered under "/"-separated paths ("Console", "Profiler/Memory"), one
// of them selected, updated every frame while the debugger is active. The console window is built
// in: it keeps the last lines of the game log with a count per level, for a developer overlay or
// the probe to show.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"

namespace fw {

class DebuggerWindow {
 public:
  virtual ~DebuggerWindow() = default;
  virtual void Initialize() {}
  virtual void Shutdown() {}
  virtual void OnEnter() {}
  virtual void OnLeave() {}
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
};

class ConsoleWindow : public DebuggerWindow {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  size_t maxLines = 100;
  void Initialize() override;
  void Shutdown() override;
  const std::deque<Line>& Lines() const { return lines_; }
  size_t CountAt(LogLevel level) const { return counts_[size_t(level)]; }
  void Clear();
  ~ConsoleWindow() override { Shutdown(); }

 private:
  int sink_ = 0;
  std::deque<Line> lines_;
  size_t counts_[5] = {};
};

class DebuggerManager : public FrameworkModule {
 public:
  DebuggerManager();
  ~DebuggerManager() override;
  int Priority() const override { return ModulePriority::Debugger; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  bool ActiveWindow() const { return active_; }
  void SetActiveWindow(bool active);
  // False when the path is empty or taken.
  bool RegisterDebuggerWindow(const std::string& path, std::unique_ptr<DebuggerWindow> window);
  bool UnregisterDebuggerWindow(const std::string& path);
  DebuggerWindow* GetDebuggerWindow(const std::string& path) const;
  bool SelectDebuggerWindow(const std::string& path);
  const std::string& SelectedWindowPath() const { return selected_; }
  std::vector<std::string> GetAllDebuggerWindowPaths() const;
  ConsoleWindow& Console() const { return *console_; }

 private:
  bool active_ = false;
  std::map<std::string, std::unique_ptr<DebuggerWindow>> windows_;
  std::string selected_;
  ConsoleWindow* console_ = nullptr;
};

class DebuggerComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "DebuggerComponent"; }
  DebuggerManager& Manager() const { return ModuleRegistry::Get<DebuggerManager>(); }
  bool ActiveWindow() const { return Manager().ActiveWindow(); }
  void SetActiveWindow(bool active) { Manager().SetActiveWindow(active); }
  bool RegisterDebuggerWindow(const std::string& path, std::unique_ptr<DebuggerWindow> window) {
    return Manager().RegisterDebuggerWindow(path, std::move(window));
  }
  bool UnregisterDebuggerWindow(const std::string& path) {
    return Manager().UnregisterDebuggerWindow(path);
  }
  DebuggerWindow* GetDebuggerWindow(const std::string& path) const {
    return Manager().GetDebuggerWindow(path);
  }
  bool SelectDebuggerWindow(const std::string& path) {
    return Manager().SelectDebuggerWindow(path);
  }
};

// Template type "DebuggerComponent" (no fields).
void RegisterDebuggerComponentType();

}  // namespace fw
