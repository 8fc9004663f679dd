#include <limits>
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
  // Walks the live list in order so that a module created during the update still runs this
  // frame when it sorts after the running one (an event pool made by a procedure delivers in the
  // same frame); one sorting before it starts next frame.
  std::vector<FrameworkModule*> done;
  int lastPriority = std::numeric_limits<int>::max();
  while (true) {
    FrameworkModule* next = nullptr;
    for (auto& s : Modules()) {
      FrameworkModule* m = s.module.get();
      if (m->Priority() > lastPriority) continue;
      if (std::find(done.begin(), done.end(), m) != done.end()) continue;
      next = m;
      break;
    }
    if (!next) return;
    done.push_back(next);
    lastPriority = next->Priority();
    Guard(std::string("Module update ") + typeid(*next).name(), [&] { next->Update(elapseSeconds, realElapseSeconds); });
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
