#include "base/util/behaviours/scene_behaviours.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"
#include "base/util/behaviours/interval_particle_system_player.h"
#include "base/util/behaviours/mouse_scroll.h"
#include "base/util/behaviours/rotator.h"
#include "base/util/behaviours/scene_skeleton_anim_mananger.h"

namespace Ombrel {

namespace {

using nlohmann::json;

// Three numbers as [x, y, z] or {"x":, "y":, "z":} (missing members stay 0).
bool ReadVector3(const json& fields, std::string_view key, Vector3& out, eng::TemplateContext& ctx) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  const json& v = *it;
  if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
  }
  if (v.is_object()) {
    Vector3 r;
    bool ok = eng::fields::OnlyKnown(v, {"x", "y", "z"}, ctx) && eng::fields::Read(v, "x", r.x, ctx) &&
              eng::fields::Read(v, "y", r.y, ctx) && eng::fields::Read(v, "z", r.z, ctx);
    if (ok) out = r;
    return ok;
  }
  eng::fields::ReportWrongType(key, "three numbers", v, ctx);
  return false;
}

}  // namespace

void RegisterSceneBehaviourComponents() {
  eng::ComponentRegistry::Register("Rotator", [](eng::GameObject& owner, const json& f,
                                                 eng::TemplateContext& ctx) -> eng::Component* {
    eng::fields::OnlyKnown(f, {"rotationSpeed"}, ctx);
    auto* rotator = owner.AddComponent<Rotator>();
    ReadVector3(f, "rotationSpeed", rotator->rotationSpeed, ctx);
    return rotator;
  });
  eng::ComponentRegistry::Register("MouseScroll", [](eng::GameObject& owner, const json& f,
                                                     eng::TemplateContext& ctx) -> eng::Component* {
    eng::fields::OnlyKnown(f, {"clampScroll", "scrollXBuffer", "scrollYBuffer", "m_ScrollRect",
                               "m_ScrollRectTransform", "m_OverrideScrolling"},
                           ctx);
    auto* scroll = owner.AddComponent<MouseScroll>();
    eng::fields::Read(f, "clampScroll", scroll->clampScroll, ctx);
    eng::fields::Read(f, "scrollXBuffer", scroll->scrollXBuffer, ctx);
    eng::fields::Read(f, "scrollYBuffer", scroll->scrollYBuffer, ctx);
    eng::fields::Read(f, "m_OverrideScrolling", scroll->m_OverrideScrolling, ctx);
    eng::Ref<MouseScroll> self(scroll);
    ctx.ReferenceComponent<eng::ui::ScrollRect>(f, "m_ScrollRect", [self](eng::ui::ScrollRect& target) {
      if (self) self->m_ScrollRect = &target;
    });
    ctx.ReferenceComponent<eng::ui::RectTransform>(f, "m_ScrollRectTransform",
                                                   [self](eng::ui::RectTransform& target) {
                                                     if (self) self->m_ScrollRectTransform = &target;
                                                   });
    return scroll;
  });
  eng::ComponentRegistry::Register("IntervalParticleSystemPlayer", [](eng::GameObject& owner, const json& f,
                                                                      eng::TemplateContext& ctx) -> eng::Component* {
    eng::fields::OnlyKnown(f, {"particleSystemToPlay", "interval"}, ctx);
    auto* player = owner.AddComponent<IntervalParticleSystemPlayer>();
    eng::fields::Read(f, "interval", player->interval, ctx);
    eng::Ref<IntervalParticleSystemPlayer> self(player);
    ctx.ReferenceComponent<eng::ParticleSystem>(f, "particleSystemToPlay", [self](eng::ParticleSystem& target) {
      if (self) self->particleSystemToPlay = &target;
    });
    return player;
  });
  eng::ComponentRegistry::Register("SceneSkeletonAnimMananger", [](eng::GameObject& owner, const json& f,
                                                                   eng::TemplateContext& ctx) -> eng::Component* {
    eng::fields::OnlyKnown(f, {"skeletonAnimations"}, ctx);
    auto* manager = owner.AddComponent<SceneSkeletonAnimMananger>();
    auto it = f.find("skeletonAnimations");
    if (it == f.end()) return manager;
    if (!it->is_array()) {
      eng::fields::ReportWrongType("skeletonAnimations", "a list of node paths", *it, ctx);
      return manager;
    }
    // One slot per entry, filled in list order once the tree exists.
    manager->skeletonAnimations.resize(it->size());
    eng::Ref<SceneSkeletonAnimMananger> self(manager);
    for (size_t i = 0; i < it->size(); ++i) {
      std::string label = "skeletonAnimations[" + std::to_string(i) + "]";
      json entry = {{label, (*it)[i]}};
      ctx.ReferenceComponent<eng::SkeletonAnimation>(entry, label, [self, i](eng::SkeletonAnimation& target) {
        if (self) self->skeletonAnimations[i] = &target;
      });
    }
    return manager;
  });
}

}  // namespace Ombrel
