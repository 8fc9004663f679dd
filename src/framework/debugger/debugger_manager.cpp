/*
 * Keeps a set of debugger windows keyed by path and drives the selected one while the debugger is
 * active. The console window, registered at construction, gathers log lines through a sink and is
 * the selection to fall back on. Window hooks run through Guard, and enter and leave hooks run
 * only when the active state or an active selection changes.
 */
#include "framework/debugger/debugger_manager.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/core/guard.h"

namespace fw {

void ConsoleWindow::Initialize() {
  // A sink_ of 0 means not listening, so a second call cannot add a second sink and count lines
  // twice.
  if (sink_) return;
  sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
    // Counts include lines already dropped from lines_: after 120 messages with maxLines at 100,
    // 100 lines remain but the counts add up to 120.
    counts_[size_t(level)] += 1;
    lines_.push_back({level, std::string(text)});
    while (lines_.size() > maxLines) lines_.pop_front();
  });
}

void ConsoleWindow::Shutdown() {
  if (sink_) Log::RemoveSink(sink_);
  sink_ = 0;
}

void ConsoleWindow::Clear() {
  lines_.clear();
  for (auto& c : counts_) c = 0;
}

DebuggerManager::DebuggerManager() {
  auto console = std::make_unique<ConsoleWindow>();
  // The raw pointer is taken before ownership moves into the map; it stays valid because
  // UnregisterDebuggerWindow refuses this window.
  console_ = console.get();
  RegisterDebuggerWindow("Console", std::move(console));
  selected_ = "Console";
}

DebuggerManager::~DebuggerManager() { Shutdown(); }

void DebuggerManager::SetActiveWindow(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (DebuggerWindow* w = GetDebuggerWindow(selected_))
    Guard("Debugger window " + selected_, [&] { active ? w->OnEnter() : w->OnLeave(); });
}

bool DebuggerManager::RegisterDebuggerWindow(const std::string& path,
                                             std::unique_ptr<DebuggerWindow> window) {
  if (path.empty() || !window || windows_.count(path)) return false;
  DebuggerWindow* w = window.get();
  // Stored before Initialize runs, so the window can already be found by its path from inside that
  // hook.
  windows_[path] = std::move(window);
  Guard("Debugger window " + path + " Initialize", [&] { w->Initialize(); });
  return true;
}

bool DebuggerManager::UnregisterDebuggerWindow(const std::string& path) {
  auto it = windows_.find(path);
  if (it == windows_.end() || it->second.get() == console_) return false;
  Guard("Debugger window " + path + " Shutdown", [&] { it->second->Shutdown(); });
  windows_.erase(it);
  if (selected_ == path) selected_ = "Console";
  return true;
}

DebuggerWindow* DebuggerManager::GetDebuggerWindow(const std::string& path) const {
  auto it = windows_.find(path);
  return it == windows_.end() ? nullptr : it->second.get();
}

bool DebuggerManager::SelectDebuggerWindow(const std::string& path) {
  DebuggerWindow* next = GetDebuggerWindow(path);
  if (!next) return false;
  // While inactive only the path changes, and OnEnter waits for SetActiveWindow(true). Selecting
  // the current window again runs no hooks.
  if (active_ && path != selected_) {
    if (DebuggerWindow* old = GetDebuggerWindow(selected_))
      Guard("Debugger window leave", [&] { old->OnLeave(); });
    Guard("Debugger window enter", [&] { next->OnEnter(); });
  }
  // Assigned last, so both hooks still see the old path in SelectedWindowPath.
  selected_ = path;
  return true;
}

std::vector<std::string> DebuggerManager::GetAllDebuggerWindowPaths() const {
  std::vector<std::string> out;
  for (const auto& [path, w] : windows_) out.push_back(path);
  return out;
}

void DebuggerManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (!active_) return;
  if (DebuggerWindow* w = GetDebuggerWindow(selected_))
    Guard("Debugger window " + selected_ + " OnUpdate",
          [&] { w->OnUpdate(elapseSeconds, realElapseSeconds); });
}

void DebuggerManager::Shutdown() {
  for (auto& [path, w] : windows_) Guard("Debugger window shutdown", [&] { w->Shutdown(); });
  active_ = false;
}

}  // namespace fw

namespace fw {

void RegisterDebuggerComponentType() {
  eng::ComponentRegistry::Register(
      "DebuggerComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        return o.AddComponent<DebuggerComponent>();
      });
}

}  // namespace fw
