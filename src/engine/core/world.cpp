/*
 * Owns the scenes and their object trees, runs the component passes over them and puts off freeing
 * destroyed objects until FlushDestroyed. A pass first takes a snapshot of the active components,
 * then checks each again before its hook, since an earlier hook may have disabled or destroyed it.
 * Destroyed objects leave the tree but wait in the graveyard, so raw pointers in the snapshot can
 * still be tested. FlushDestroyed must therefore not be called from inside a pass.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/hook_guard.h"

namespace eng {

GameObject* Scene::FindRoot(std::string_view name) const {
  for (auto& r : roots_)
    if (!r->IsDestroyed() && r->name() == name) return r.get();
  return nullptr;
}

World::World() = default;

World::~World() {
  // Every tree is taken down before any scene is freed, so what one tree reaches in another scene
  // still has its memory.
  for (auto& s : scenes_)
    for (auto& r : s->roots_) r->DestroyTree();
  graveyard_.clear();
  scenes_.clear();
}

Scene& World::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(*this, name));
  if (!active_) active_ = scenes_.back().get();
  return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene& World::activeScene() const {
  // A const read may thus add a scene; CreateScene makes it the active one because there is none
  // yet.
  if (!active_) return const_cast<World*>(this)->CreateScene("Untitled");
  return *active_;
}

void World::SetActiveScene(Scene& scene) { active_ = &scene; }

void World::UnloadScene(Scene& scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // Hooks may create or destroy objects of this scene while it goes: take the roots one by one.
  while (!scene.roots_.empty()) {
    std::unique_ptr<GameObject> root = std::move(scene.roots_.back());
    scene.roots_.pop_back();
    root->DestroyTree();
    // The buried root outlives its Scene until the graveyard is cleared, so it must not keep a
    // pointer to it.
    root->scene_ = nullptr;
    Bury(std::move(root));
  }
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(std::find(scenes_.begin(), scenes_.end(), nullptr));
  // The first remaining scene takes over; with none left, the next call of activeScene creates
  // one.
  if (active_ == owned.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

GameObject* World::CreateObject(std::string name, GameObject* parent, Scene* scene) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = obj.get();
  // A live parent wins and scene is ignored; under a destroyed parent the object becomes a root
  // instead.
  if (parent && !parent->IsDestroyed()) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
    raw->RefreshActive(parent->activeInHierarchy_);
  } else {
    Scene& target = scene ? *scene : activeScene();
    raw->scene_ = &target;
    target.roots_.push_back(std::move(obj));
    raw->RefreshActive(true);
  }
  return raw;
}

void World::Destroy(GameObject* object) {
  // The pending flag keeps an object from being queued twice. Until the flush it stays in the tree
  // and goes on getting its hooks.
  if (!object || object->IsDestroyed() || object->destroyPending_) return;
  object->destroyPending_ = true;
  pendingDestroy_.push_back(object);
}

void World::Bury(std::unique_ptr<GameObject> object) {
  if (object) graveyard_.push_back(std::move(object));
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  // The tree is destroyed while still linked to its parent or scene; only then does ownership move
  // to the graveyard.
  object->DestroyTree();
  if (object->parent_) {
    Bury(object->parent_->DetachChild(object));
  } else if (object->scene_) {
    auto& roots = object->scene_->roots_;
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == object; });
    if (it != roots.end()) {
      std::unique_ptr<GameObject> owned = std::move(*it);
      roots.erase(it);
      owned->scene_ = nullptr;
      Bury(std::move(owned));
    }
  }
}

void World::Destroy(Component* component) {
  if (!component || component->IsDestroyed()) return;
  pendingComponentDestroy_.push_back(component);
}

void World::FlushDestroyed() {
  // Hooks may queue more destruction, so this repeats until both queues are empty. Swapping each
  // queue into a local vector keeps the loop over it valid while new entries are added.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Component*> comps;
    comps.swap(pendingComponentDestroy_);
    for (Component* c : comps) {
      // A component whose object went first is already expired (and may be freed only below).
      if (c->IsDestroyed()) continue;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        RunHook(c, "OnDisable", [&] { c->OnDisable(); });
      }
      if (c->awoken_) RunHook(c, "OnDestroy", [&] { c->OnDestroy(); });
      // Life ends after both hooks, so the component still counts as alive inside them.
      c->life_.Expire();
      c->owner_->RemoveDestroyedComponents();
    }
    std::vector<GameObject*> objs;
    objs.swap(pendingDestroy_);
    for (GameObject* o : objs) DestroyImmediate(o);
  }
  // Freed only once both queues are empty, because a queued component may belong to an object
  // already buried and is still asked IsDestroyed above.
  graveyard_.clear();
}

// An inactive object hides its whole subtree. The first root's subtree is searched to the end
// before the second root is looked at.
GameObject* World::FindObject(std::string_view name) const {
  GameObject* found = nullptr;
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    if (o.IsDestroyed() || !o.activeInHierarchy()) return false;
    if (o.name() == name) {
      found = &o;
      return true;
    }
    for (auto& c : o.children())
      if (walk(*c)) return true;
    return false;
  };
  for (auto& s : scenes_)
    for (auto& r : s->roots_)
      if (walk(*r)) return found;
  return nullptr;
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (o.IsDestroyed()) return;
    visit(o);
    // Indexed with the size read again each time, so visit may append children, which are then
    // visited too. It must not create or unload scenes, as the outer loop iterates over them
    // directly.
    for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
  };
  for (auto& s : scenes_)
    for (size_t i = 0; i < s->roots_.size(); ++i) walk(*s->roots_[i]);
}

void World::CollectComponents() {
  frameComponents_.clear();
  // Depth-first with children in order: the stack holds them reversed. Reused, so a frame
  // allocates nothing once it has grown.
  std::vector<GameObject*>& work = collectStack_;
  work.clear();
  // With roots A and B, B is pushed first and A is popped first; A's children then land above B
  // and come before it.
  for (auto s = scenes_.rbegin(); s != scenes_.rend(); ++s)
    for (auto it = (*s)->roots_.rbegin(); it != (*s)->roots_.rend(); ++it)
      work.push_back(it->get());
  while (!work.empty()) {
    GameObject* o = work.back();
    work.pop_back();
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    for (auto& c : o->components_)
      if (c->enabled_ && !c->IsDestroyed()) frameComponents_.push_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      work.push_back(it->get());
  }
}

// One pass over this frame's components: a component not yet started starts first (and may
// deactivate itself there), then runs the pass's hook.
template <class Hook>
void World::RunStartedPass(const char* hookName, Hook&& hook) {
  // Objects made during the pass wait for the next snapshot. Passes share frameComponents_, so one
  // must not start inside another.
  CollectComponents();
  for (size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (!c->isActiveAndEnabled()) continue;
    if (!c->started_) {
      // Set before the call, so a Start that throws is not tried again; the component still gets
      // its hook if it remains enabled.
      c->started_ = true;
      RunHook(c, "Start", [&] { c->Start(); });
      if (!c->isActiveAndEnabled()) continue;
    }
    RunHook(c, hookName, [&] { hook(*c); });
  }
}

void World::RunFixedUpdate(float step) {
  RunStartedPass("FixedUpdate", [step](Component& c) { c.FixedUpdate(step); });
}

void World::RunUpdate(float dt) {
  RunStartedPass("Update", [dt](Component& c) { c.Update(dt); });
}

// Does not start anything: a component created during Update gets its Start in the next fixed or
// normal update, and LateUpdate only after that.
void World::RunLateUpdate(float dt) {
  CollectComponents();
  for (size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (c->isActiveAndEnabled() && c->started_)
      RunHook(c, "LateUpdate", [&] { c->LateUpdate(dt); });
  }
}

void World::AddHook(FrameHook* hook) {
  if (std::find(hooks_.begin(), hooks_.end(), hook) != hooks_.end()) return;
  hooks_.push_back(hook);
  // The stable sort keeps hooks of equal order as they were added: orders 0 and 5 followed by
  // another 0 put the newcomer in the middle.
  std::stable_sort(hooks_.begin(), hooks_.end(),
                   [](FrameHook* a, FrameHook* b) { return a->HookOrder() < b->HookOrder(); });
}

void World::RemoveHook(FrameHook* hook) {
  hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hook), hooks_.end());
}

}  // namespace eng
