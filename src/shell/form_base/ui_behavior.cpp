/*
 * Answers lookups by child name from a map filled in one walk over the object's tree. The typed
 * finders all go through FindGameObject, which builds the map if Awake has not done so yet.
 * FirstNamed follows the same visiting order without a map, so the two agree on which of several
 * equal names wins.
 */
#include "shell/form_base/ui_behavior.h"

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Ombrel {

namespace {

// A visitor that returns false skips that object's children only; its siblings are still visited.
template <class F>
void DepthFirst(eng::GameObject& object, F&& visit) {
  if (!visit(object)) return;
  for (const auto& child : object.children()) DepthFirst(*child, visit);
}

}  // namespace

void UIBehavior::Build() const {
  dicObject.clear();
  built_ = true;
  DepthFirst(gameObject(), [this](eng::GameObject& o) {
    // try_emplace leaves an existing entry alone, which is what lets the first object win. If the
    // root's children are Top, holding an Icon, and then another Icon, the one under Top is kept.
    dicObject.try_emplace(o.name(), eng::Ref<eng::GameObject>(&o));
    return true;
  });
}

eng::GameObject* UIBehavior::FindGameObject(std::string_view name) const {
  // The map is a snapshot: objects added or renamed after the walk are not seen until Build runs
  // again. built_ stays true when OnDestroy empties the map, so a lookup after that gives nothing
  // instead of walking the tree again.
  if (!built_) Build();
  auto it = dicObject.find(name);
  return it == dicObject.end() ? nullptr : it->second.Get();
}

eng::Transform* UIBehavior::FindTransform(std::string_view name) const {
  eng::GameObject* o = FindGameObject(name);
  return o ? &o->transform() : nullptr;
}

eng::ui::RectTransform* UIBehavior::FindRectTransForm(std::string_view name) const {
  eng::GameObject* o = FindGameObject(name);
  return o ? eng::ui::RectTransform::Find(*o) : nullptr;
}

eng::ui::Image* UIBehavior::FindImage(std::string_view name) const {
  return Find<eng::ui::Image>(name);
}
eng::ui::RawImage* UIBehavior::FindRawImage(std::string_view name) const {
  return Find<eng::ui::RawImage>(name);
}
eng::ui::Button* UIBehavior::FindButton(std::string_view name) const {
  return Find<eng::ui::Button>(name);
}
eng::ui::Toggle* UIBehavior::FindToggle(std::string_view name) const {
  return Find<eng::ui::Toggle>(name);
}
eng::ui::Slider* UIBehavior::FindSlider(std::string_view name) const {
  return Find<eng::ui::Slider>(name);
}
eng::ui::Text* UIBehavior::FindText(std::string_view name) const {
  return Find<eng::ui::Text>(name);
}
eng::SkeletonAnimation* UIBehavior::FindSkeletonAnimation(std::string_view name) const {
  return Find<eng::SkeletonAnimation>(name);
}
eng::SkeletonGraphic* UIBehavior::FindSkeletonGraphic(std::string_view name) const {
  return Find<eng::SkeletonGraphic>(name);
}

eng::GameObject* UIBehavior::FirstNamed(eng::GameObject& root, std::string_view name) {
  eng::GameObject* found = nullptr;
  DepthFirst(root, [&](eng::GameObject& o) {
    // Once a match is held, each sibling still to come returns here without its children being
    // walked.
    if (found) return false;
    if (o.name() == name) found = &o;
    return !found;
  });
  return found;
}

}  // namespace Ombrel
