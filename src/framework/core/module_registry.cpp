#include <string>

#include "framework/core/framework_module.h"
#include "framework/core/guard.h"

namespace fw {
namespace {

struct Slot {
  std::type_index type;
  std::unique_ptr<FrameworkModule> module;
};

std::vector<Slot>& Modules() {
  static std::vector<Slot> modules;  // sorted by priority, higher first; ties by creation
  return modules;
}

}  // namespace

FrameworkModule* ModuleRegistry::Find(std::type_index type) {
  for (auto& s : Modules())
    if (s.type == type) return s.module.get();
  return nullptr;
}

void ModuleRegistry::Add(std::type_index type, std::unique_ptr<FrameworkModule> module) {
  auto& list = Modules();
  int priority = module->Priority();
  auto at = std::find_if(list.begin(), list.end(), [&](const Slot& s) { return s.module->Priority() < priority; });
  list.insert(at, Slot{type, std::move(module)});
}

void ModuleRegistry::Update(float elapseSeconds, float realElapseSeconds) {
  std::vector<FrameworkModule*> snapshot;
  for (auto& s : Modules()) snapshot.push_back(s.module.get());
  for (FrameworkModule* m : snapshot) {
    if (!Find(std::type_index(typeid(*m)))) continue;  // shut down by an earlier module this frame
    Guard(std::string("Module update ") + typeid(*m).name(), [&] { m->Update(elapseSeconds, realElapseSeconds); });
  }
}

void ModuleRegistry::ShutdownAll() {
  auto& list = Modules();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    FrameworkModule* m = it->module.get();
    Guard(std::string("Module shutdown ") + typeid(*m).name(), [&] { m->Shutdown(); });
  }
  // Modules are destroyed in the same reverse order.
  while (!list.empty()) {
    std::unique_ptr<FrameworkModule> last = std::move(list.back().module);
    list.pop_back();
    last.reset();
  }
}

size_t ModuleRegistry::Count() { return Modules().size(); }

}  // namespace fw
