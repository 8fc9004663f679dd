#pragma once
// Base of every framework and game module (event pool, procedures, entities, items, data, ...).
// Modules are created by the registry on first request, updated every frame in priority order
// (higher first) and shut down in that same order, so that the procedure leaves while every
// module it uses still runs and the event pool and object pools go last.
#include <algorithm>
#include <memory>
#include <typeindex>
#include <vector>

namespace fw {

// Update order of the framework's own modules: procedures first, then state machines, entities,
// forms, ..., and the event pool's delivery last. Game modules use the default, 0.
namespace ModulePriority {
inline constexpr int Procedure = 100;
inline constexpr int Fsm = 90;
inline constexpr int Entity = 80;
inline constexpr int UI = 70;
inline constexpr int Resource = 60;
inline constexpr int Scene = 55;
inline constexpr int Sound = 50;
inline constexpr int WebRequest = 45;
inline constexpr int Download = 44;
inline constexpr int Network = 43;
inline constexpr int DataTable = 40;
inline constexpr int Config = 35;
inline constexpr int Localization = 34;
inline constexpr int Setting = 30;
inline constexpr int DataNode = 20;
inline constexpr int FileSystem = 15;
inline constexpr int Debugger = 10;
inline constexpr int Default = 0;
inline constexpr int ObjectPool = -80;
inline constexpr int Event = -100;
}  // namespace ModulePriority

class FrameworkModule {
 public:
  virtual ~FrameworkModule() = default;
  virtual int Priority() const { return ModulePriority::Default; }
  virtual void Update(float elapseSeconds, float realElapseSeconds) {}
  virtual void Shutdown() {}
};

// The modules of the run. Get<T>() creates T (default-constructible) on first request.
class ModuleRegistry {
 public:
  template <class T>
  static T& Get() {
    if (FrameworkModule* m = Find(std::type_index(typeid(T)))) return static_cast<T&>(*m);
    auto created = std::make_unique<T>();
    T& ref = *created;
    Add(std::type_index(typeid(T)), std::move(created));
    return ref;
  }
  template <class T>
  static bool Has() {
    return Find(std::type_index(typeid(T))) != nullptr;
  }
  template <class T>
  static T* TryGet() {
    return static_cast<T*>(Find(std::type_index(typeid(T))));
  }

  // Updates every module in priority order, each inside the guard. A module created during the
  // update runs this frame when it sorts after the running module, otherwise from the next frame.
  static void Update(float elapseSeconds, float realElapseSeconds);
  // Shuts every module down in the update order (procedures first, the event pool last) and frees
  // them all, so the next Get creates a fresh module (tests rely on this).
  static void ShutdownAll();
  static size_t Count();

 private:
  static FrameworkModule* Find(std::type_index type);
  static void Add(std::type_index type, std::unique_ptr<FrameworkModule> module);
};

}  // namespace fw
