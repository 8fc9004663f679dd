/*
 * Registers a factory for each of four scene behaviours, so that they can be built from JSON
 * template data. Each factory adds the component to its owner, reads plain values at once and asks
 * for references to other components through callbacks, which fill the fields when the target is
 * found. The factories return the component even when a value could not be read.
 */
#include "base/util/behaviours/scene_behaviours.h"

#include <string>

#include "base/util/behaviours/interval_particle_system_player.h"
#include "base/util/behaviours/mouse_scroll.h"
#include "base/util/behaviours/rotator.h"
#include "base/util/behaviours/scene_skeleton_anim_mananger.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"

namespace Ombrel {

namespace {

using nlohmann::json;

// Three numbers as [x, y, z] or {"x":, "y":, "z":} (missing members stay 0).
bool ReadVector3(eng::FieldReader& read, std::string_view key, Vector3& out) {
  const json* it = read.Find(key);
  // An absent key counts as success and leaves out with the value it had.
  if (!it) return true;
  const json& v = *it;
  if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
  }
  if (v.is_object()) {
    // Read into a local first, so a failure halfway leaves out unchanged. If x reads as 1 and y
    // then fails, the 1 is thrown away with r.
    Vector3 r;
    eng::FieldReader member(v, read.context());
    bool ok = member("x", r.x) && member("y", r.y) && member("z", r.z);
    // Finish stands on the left of && so that it runs even when a member has already failed.
    ok = member.Finish() && ok;
    if (ok) out = r;
    return ok;
  }
  // Reached for a list of the wrong length too: [1, 2] is neither three numbers nor an object.
  read.ReportWrongType(key, "three numbers", v);
  return false;
}

}  // namespace

// The names given here are the lookup keys, so template data has to spell them exactly this way,
// including "SceneSkeletonAnimMananger".
void RegisterSceneBehaviourComponents() {
  eng::ComponentRegistry::Register(
      "Rotator", [](eng::GameObject& owner, eng::FieldReader& read) -> eng::Component* {
        auto* rotator = owner.AddComponent<Rotator>();
        // The result is not needed: on failure the rotator simply keeps its default speed.
        ReadVector3(read, "rotationSpeed", rotator->rotationSpeed);
        return rotator;
      });
  eng::ComponentRegistry::Register(
      "MouseScroll", [](eng::GameObject& owner, eng::FieldReader& read) -> eng::Component* {
        auto* scroll = owner.AddComponent<MouseScroll>();
        read("clampScroll", scroll->clampScroll);
        read("scrollXBuffer", scroll->scrollXBuffer);
        read("scrollYBuffer", scroll->scrollYBuffer);
        read("m_OverrideScrolling", scroll->m_OverrideScrolling);
        // The callbacks below can run after this factory has returned. They capture a Ref and test
        // it before writing, where a raw pointer or a reference to a local could dangle.
        eng::Ref<MouseScroll> self(scroll);
        read.ReferenceComponent<eng::ui::ScrollRect>("m_ScrollRect",
                                                     [self](eng::ui::ScrollRect& target) {
                                                       if (self) self->m_ScrollRect = &target;
                                                     });
        read.ReferenceComponent<eng::ui::RectTransform>("m_ScrollRectTransform",
                                                        [self](eng::ui::RectTransform& target) {
                                                          if (self)
                                                            self->m_ScrollRectTransform = &target;
                                                        });
        return scroll;
      });
  eng::ComponentRegistry::Register(
      "IntervalParticleSystemPlayer",
      [](eng::GameObject& owner, eng::FieldReader& read) -> eng::Component* {
        auto* player = owner.AddComponent<IntervalParticleSystemPlayer>();
        read("interval", player->interval);
        eng::Ref<IntervalParticleSystemPlayer> self(player);
        read.ReferenceComponent<eng::ParticleSystem>("particleSystemToPlay",
                                                     [self](eng::ParticleSystem& target) {
                                                       if (self)
                                                         self->particleSystemToPlay = &target;
                                                     });
        return player;
      });
  eng::ComponentRegistry::Register(
      "SceneSkeletonAnimMananger",
      [](eng::GameObject& owner, eng::FieldReader& read) -> eng::Component* {
        auto* manager = owner.AddComponent<SceneSkeletonAnimMananger>();
        const nlohmann::json* it = read.Find("skeletonAnimations");
        if (!it) return manager;
        // A value of the wrong type is reported, and the component is still returned with its list
        // untouched.
        if (!it->is_array()) {
          read.ReportWrongType("skeletonAnimations", "a list of node paths", *it);
          return manager;
        }
        // One slot per entry, filled in list order once the tree exists.
        manager->skeletonAnimations.resize(it->size());
        eng::Ref<SceneSkeletonAnimMananger> self(manager);
        for (size_t i = 0; i < it->size(); ++i) {
          // Gives each entry a name of its own, so the second path is known as
          // "skeletonAnimations[1]" and not just by the name of the list.
          std::string label = "skeletonAnimations[" + std::to_string(i) + "]";
          // The double braces make an object with one member, for example
          // {"skeletonAnimations[1]": path}, because the reference lookup takes an object and a
          // key, not a bare list element.
          json entry = {{label, (*it)[i]}};
          read.context().ReferenceComponent<eng::SkeletonAnimation>(
              entry, label, [self, i](eng::SkeletonAnimation& target) {
                // Writes by index and not by appending, so a path that is not found leaves its own
                // slot unset and the others keep their positions. The list must not shrink before
                // the callbacks have run.
                if (self) self->skeletonAnimations[i] = &target;
              });
        }
        return manager;
      });
}

}  // namespace Ombrel
