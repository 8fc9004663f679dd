#pragma once
// Base of an item's behaviour, a component beside the Item on its instance: OnInit once per
// instance (and again when another logic class takes it over), OnShow / OnHide at every show and
// hide, OnRecycle when the hidden instance goes back to its group's pool, OnUpdate every frame.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "framework/core/shown_logic.h"

namespace eng {
class GameObject;
}

namespace fw::item {

class Item;

class ItemLogic : public ShownLogic {
 public:
  ItemLogic() : ShownLogic("Item") {}
  std::string_view TypeName() const override { return "ItemLogic"; }

  eng::Transform* CachedTransform() const { return m_CachedTransform; }
  fw::item::Item* Item() const { return m_Item; }

  virtual void OnInit(void* userData);
  virtual void OnRecycle() {}
  virtual void OnShow(void* userData);
  virtual void OnHide(bool isShutdown, void* userData);
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}

 private:
  fw::item::Item* m_Item = nullptr;
  eng::Transform* m_CachedTransform = nullptr;
  int m_OriginalLayer = 0;
  eng::Ref<eng::GameObject> m_OriginalParent;
};

// The logic class of a show: its type and how to make one; none: the item runs without logic.
struct ItemLogicType {
  std::type_index type{typeid(void)};
  std::function<std::unique_ptr<ItemLogic>()> create;

  template <class T>
  static ItemLogicType Of() {
    static_assert(std::is_base_of_v<ItemLogic, T>);
    return {std::type_index(typeid(T)),
            [] { return std::unique_ptr<ItemLogic>(std::make_unique<T>()); }};
  }
  // A class registered with fw::ClassRegistry under fullName; none when there is no such item
  // logic.
  static ItemLogicType ByName(std::string_view fullName);
  explicit operator bool() const { return static_cast<bool>(create); }
};

}  // namespace fw::item
