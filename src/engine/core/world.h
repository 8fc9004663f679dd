#pragma once
// The live scene tree: loaded scenes with their root objects, the frame's update passes,
// end-of-frame destruction, engine services and the hooks that other engine modules plug in.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace eng {

class World;

class Scene {
 public:
  Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  World& world() const { return world_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;

 private:
  friend class World;
  friend class GameObject;
  World& world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Engine modules (physics, tweens, skeletons, UI layout, rendering) join the frame through hooks.
class FrameHook {
 public:
  virtual ~FrameHook() = default;
  virtual int HookOrder() const { return 0; }   // lower runs first within a phase
  virtual void BeforeUpdate(const Time&) {}     // input, before any component update
  virtual void FixedStep(float) {}              // after the components' FixedUpdate, each step
  virtual void AfterFixedSteps() {}             // once per frame, after the last fixed step
  virtual void AfterLateUpdate(const Time&) {}  // tweens, animation, layout
  virtual void EndOfFrame() {}                  // after destroyed objects are freed
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Scenes. The first scene created is the active one until another is made active.
  Scene& CreateScene(const std::string& name);
  Scene* FindScene(std::string_view name) const;
  Scene& activeScene() const;
  void SetActiveScene(Scene& scene);
  void UnloadScene(Scene& scene);  // destroys its objects now
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

  // Objects. A new object goes last under parent, or to the root of scene (the active scene
  // when null).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr, Scene* scene = nullptr);
  // Destroy at the end of this frame / at once (memory is freed at the end of the frame either
  // way, so raw pointers held during the frame stay valid to test IsDestroyed()).
  void Destroy(GameObject* object);
  void DestroyImmediate(GameObject* object);
  void Destroy(Component* component);
  // First active object with this name, roots first then depth-first.
  GameObject* FindObject(std::string_view name) const;
  // Visits every live object depth-first (inactive ones included).
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;

  // Time and frame passes, driven by FrameLoop.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void RunFixedUpdate(float step);
  void RunUpdate(float dt);
  void RunLateUpdate(float dt);
  void FlushDestroyed();

  void AddHook(FrameHook* hook);
  void RemoveHook(FrameHook* hook);
  const std::vector<FrameHook*>& hooks() const { return hooks_; }

  // Engine services by type: renderer, audio, input, asset loader, ...; not owned.
  template <class T>
  void SetService(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* Service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  friend class GameObject;
  friend class Component;
  void CollectComponents();
  template <class Hook>
  void RunStartedPass(const char* hookName, Hook&& hook);
  void Bury(std::unique_ptr<GameObject> object);

  Time time_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<Component*> frameComponents_;  // reused snapshot of the components to update
  std::vector<GameObject*> collectStack_;    // reused by CollectComponents
  std::vector<FrameHook*> hooks_;
  std::unordered_map<std::type_index, void*> services_;
};

}  // namespace eng
