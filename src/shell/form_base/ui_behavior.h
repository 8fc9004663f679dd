#pragma once
// The child-by-name lookup of a form or cell template: when the object is made, every object of
// its tree (inactive ones included, the object itself first, depth first) is mapped by name, and
// the first object of a name wins. Forms and cells find their widgets only through it.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace eng {
class SkeletonAnimation;
class SkeletonGraphic;
class Transform;
namespace ui {
class Button;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIBehavior : public eng::Component {
 public:
  std::string_view TypeName() const override { return "UIBehavior"; }

  // The first object of that name in the tree, or nothing.
  eng::Transform* FindTransform(std::string_view name) const;
  eng::GameObject* FindGameObject(std::string_view name) const;
  eng::ui::RectTransform* FindRectTransForm(std::string_view name) const;
  eng::ui::Image* FindImage(std::string_view name) const;
  eng::ui::RawImage* FindRawImage(std::string_view name) const;
  eng::ui::Button* FindButton(std::string_view name) const;
  eng::ui::Toggle* FindToggle(std::string_view name) const;
  eng::ui::Slider* FindSlider(std::string_view name) const;
  eng::ui::Text* FindText(std::string_view name) const;
  eng::SkeletonAnimation* FindSkeletonAnimation(std::string_view name) const;
  eng::SkeletonGraphic* FindSkeletonGraphic(std::string_view name) const;
  // A component of the named object; nothing when no object has that name or it lacks one.
  template <class T>
  T* Find(std::string_view name) const {
    eng::GameObject* o = FindGameObject(name);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // The object the map would give for a name, for tools that check templates before they are
  // made into live objects: the first object of that name, root first, depth first.
  static eng::GameObject* FirstNamed(eng::GameObject& root, std::string_view name);

 protected:
  void Awake() override { Build(); }
  void OnDestroy() override { dicObject.clear(); }

 private:
  // Fills the map; a lookup before the object was ever active builds it then.
  void Build() const;
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  mutable std::unordered_map<std::string, eng::Ref<eng::GameObject>, StringHash, std::equal_to<>>
      dicObject;
  mutable bool built_ = false;
};

}  // namespace Ombrel
