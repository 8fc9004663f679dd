/*
 * Maintains the scene tree: who owns each object, whether it is active, and which component hooks
 * run when that changes. The active state is cached per object, so a change of flag or parent ends
 * in RefreshActive, which carries it down the tree. Destruction first runs hooks and expires life
 * tokens, and memory is released separately. Hooks may call back into this code, so state flags
 * are set before a hook runs and the loops around hooks go by index.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/hook_guard.h"
#include "engine/core/world.h"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// Only a root holds scene_, so the search climbs to the top; the result is null for a tree that is
// in no scene.
Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner and list entry are in place before Awake, so the hook can use gameObject() and find its
  // own component. On an inactive object no hook runs until WakeComponents.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    RunHook(raw, "Awake", [&] { raw->Awake(); });
    // Awake may have disabled or destroyed the component, deactivated the object, or already
    // caused OnEnable, so everything is tested again.
    if (raw->enabled_ && !raw->IsDestroyed() && activeInHierarchy_ && !raw->enabledCalled_) {
      raw->enabledCalled_ = true;
      RunHook(raw, "OnEnable", [&] { raw->OnEnable(); });
    }
  }
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !IsDestroyed();
  // Children depend only on this value, so an unchanged one ends the walk. SetActive(true) under
  // an inactive parent stops here, and activeSelf_ takes effect once the parent wakes.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    WakeComponents();
  } else {
    // A hook may add components and reallocate the vector, which would break iterators; `c` stays
    // valid because the vector holds owning pointers.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enabledCalled_ && !c->IsDestroyed()) {
        c->enabledCalled_ = false;
        RunHook(c, "OnDisable", [&] { c->OnDisable(); });
      }
    }
  }
  // A hook above may have changed this object's state again; children follow what holds now.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::WakeComponents() {
  // Stops once a hook deactivates the object: the nested RefreshActive has by then disabled the
  // components already enabled.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyed()) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      RunHook(c, "Awake", [&] { c->Awake(); });
    }
    if (c->enabled_ && !c->enabledCalled_ && !c->IsDestroyed() && activeInHierarchy_) {
      c->enabledCalled_ = true;
      RunHook(c, "OnEnable", [&] { c->OnEnable(); });
    }
  }
}

void GameObject::DestroyTree() {
  if (IsDestroyed()) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enabledCalled_ && !c->IsDestroyed()) {
      c->enabledCalled_ = false;
      RunHook(c, "OnDisable", [&] { c->OnDisable(); });
    }
  }
  // Children go between the two passes: OnDisable here still sees them alive, while OnDestroy runs
  // after they have expired.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyTree();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyed()) continue;
    // A component that never woke gets no OnDestroy but expires all the same.
    if (c->awoken_) RunHook(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->life_.Expire();
  }
  activeInHierarchy_ = false;
  life_.Expire();
}

void GameObject::RemoveDestroyedComponents() {
  components_.erase(
      std::remove_if(components_.begin(), components_.end(),
                     [](const std::unique_ptr<Component>& c) { return c->IsDestroyed(); }),
      components_.end());
}

// Accepts direct children only and returns null for others. The result is the sole owner, so
// dropping it deletes the child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const std::unique_ptr<GameObject>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ && (newParent || scene_)) {
    SetAsLastSibling();
    return;
  }
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // no cycles
  // World values and scene are read first, since detaching cuts the parent and scene links they
  // come from.
  Vec2 wp = transform_.position();
  float wr = transform_.rotation();
  Vec2 ws = transform_.lossyScale();
  Scene* oldScene = scene();

  // Holds the object while it is in neither list; leaving the function before it is handed on
  // would delete the object.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->DetachChild(this);
  } else if (scene_) {
    auto& roots = scene_->roots_;
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == this; });
    if (it != roots.end()) {
      self = std::move(*it);
      roots.erase(it);
    }
    scene_ = nullptr;
  }
  // An object that neither a parent nor a scene owns has no owner to take it from and stays where
  // it is.
  if (!self) return;

  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    Scene* target = oldScene ? oldScene : &world_.activeScene();
    scene_ = target;
    target->roots_.push_back(std::move(self));
  }
  MarkTransformsDirty();
  if (worldPositionStays) {
    Transform* p = transform_.parent();
    Vec2 ps = p ? p->lossyScale() : Vec2{1, 1};
    // Local scale is world scale over parent scale: 2 under a parent of 4 gives 0.5. A parent
    // scale of 0 can not be divided by, so the world value is used.
    transform_.SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y});
    transform_.SetRotation(wr);
    transform_.SetPosition(wp);
  }
  // Comes last so that the hooks it runs see the finished tree and transform.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

size_t GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  auto it =
      std::find_if(list->begin(), list->end(), [&](const auto& c) { return c.get() == this; });
  if (it == list->end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  // The index counts the list without this object: moving A to 2 in A, B, C leaves B, C and gives
  // B, C, A.
  index = std::min(index, list->size());
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// The largest size_t is clamped to the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    // For "icon/red_point" the first round takes "icon" and leaves "red_point". Only the first
    // living child of a name is followed, so a second "icon" is never searched. An empty path
    // gives null.
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto& c : node->children_)
      if (!c->IsDestroyed() && c->name_ == part) {
        next = c.get();
        break;
      }
    node = next;
  }
  return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->IsDestroyed()) continue;
    if (c->name_ == name) return c.get();
    // Each child's subtree is searched before the next sibling, so a deep match under the first
    // child wins over a later direct child.
    if (auto* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::MarkTransformsDirty() {
  transform_.dirty_ = true;
  ++transform_.version_;
  // Nodes already dirty are not skipped, so version_ rises across the whole subtree on each call.
  for (auto& c : children_) c->MarkTransformsDirty();
}

}  // namespace eng
