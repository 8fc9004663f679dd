#include <limits>
#include <string>

#include "framework/core/framework_module.h"
#include "framework/core/guard.h"
#include "framework/core/type_name.h"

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
  auto at = std::find_if(list.begin(), list.end(),
                         [&](const Slot& s) { return s.module->Priority() < priority; });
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
    GuardLazy([&] { return "Module update " + TypeName(typeid(*next)); },
              [&] { next->Update(elapseSeconds, realElapseSeconds); });
  }
}

void ModuleRegistry::ShutdownAll() {
  // The update order: the current procedure leaves first (it may still save, hide its entities and
  // unsubscribe), the event pool and the object pools go last, when nothing uses them any more.
  auto& list = Modules();
  std::vector<FrameworkModule*> order;
  for (auto& s : list) order.push_back(s.module.get());
  for (FrameworkModule* m : order)
    Guard("Module shutdown " + TypeName(typeid(*m)), [&] { m->Shutdown(); });
  // Then freed in the same order; a module asked for during the shutdown is freed too.
  while (!list.empty()) {
    std::unique_ptr<FrameworkModule> first = std::move(list.front().module);
    list.erase(list.begin());
    first.reset();
  }
}

size_t ModuleRegistry::Count() { return Modules().size(); }

}  // namespace fw
