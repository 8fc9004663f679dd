#pragma once
// A named node of the scene tree: ordered children, components found by class, active flags.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace eng {

class World;
class Scene;

class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return world_; }
  Scene* scene() const;
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Tree. Children are owned by their parent; roots by their scene.
  GameObject* parent() const { return parent_; }
  // Moves this object under newParent (nullptr: to the root of its scene), keeping local values
  // unless worldPositionStays, and placing it last among the siblings.
  void SetParent(GameObject* newParent, bool worldPositionStays = false);
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const { return children_[index].get(); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Finds a descendant by a "/"-separated path of child names ("icon/red_point").
  GameObject* Find(std::string_view path) const;
  // Depth-first search of the descendants (not this object) by name.
  GameObject* FindDeep(std::string_view name) const;
  // "Root/child/grandchild", for logs and the probe.
  std::string Path() const;
  bool IsChildOf(const GameObject* ancestor) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component) {
    return Attach(std::move(component));
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_)
      if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  std::weak_ptr<char> LifeToken() const { return life_.Token(); }
  bool IsDestroyed() const { return !life_.Alive(); }
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  friend class Component;
  Component* Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  void WakeComponents();
  void DestroyTree();  // runs OnDisable/OnDestroy of the whole subtree and expires it
  void RemoveDestroyedComponents();
  std::unique_ptr<GameObject> DetachChild(GameObject* child);
  void MarkTransformsDirty();

  World& world_;
  Scene* scene_ = nullptr;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime life_;
};

}  // namespace eng
