#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"

namespace eng {

namespace {

// A range as a number (both ends) or [min, max].
bool ReadRange(const nlohmann::json& f, std::string_view key, FloatRange& out, TemplateContext& ctx) {
  auto it = f.find(key);
  if (it == f.end()) return true;
  if (it->is_number()) {
    out.min = out.max = it->get<float>();
    return true;
  }
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (out.min <= out.max) return true;
    ctx.Error("field '" + std::string(key) + "': the first number must not exceed the second");
    return false;
  }
  fields::ReportWrongType(key, "a number or [min, max]", *it, ctx);
  return false;
}

}  // namespace

// Template:
//   {"type": "ParticleSystem", "duration": 1, "looping": true, "playOnAwake": true,
//    "unscaledTime": false, "worldSpace": true, "emissionRate": 10, "maxParticles": 100,
//    "lifetime": 1 | [min, max], "startSpeed": .., "startSize": .., "endSizeScale": 1,
//    "startColor": "#ffffffff", "endColor": "#ffffff00", "spreadAngle": 360, "shapeRadius": 0,
//    "sprite": "atlas/name", "material": "name", "sortingLayer": 0, "order": 0}
void RegisterParticleComponents() {
  ComponentRegistry::Register("ParticleSystem", [](GameObject& o, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f,
                      {"duration", "looping", "playOnAwake", "unscaledTime", "worldSpace", "emissionRate",
                       "maxParticles", "lifetime", "startSpeed", "startSize", "endSizeScale", "startColor",
                       "endColor", "spreadAngle", "shapeRadius", "sprite", "material", "sortingLayer", "order"},
                      ctx);
    auto* ps = o.AddComponent<ParticleSystem>();
    fields::Read(f, "duration", ps->duration, ctx);
    fields::Read(f, "looping", ps->looping, ctx);
    fields::Read(f, "playOnAwake", ps->playOnAwake, ctx);
    fields::Read(f, "unscaledTime", ps->unscaledTime, ctx);
    fields::Read(f, "worldSpace", ps->worldSpace, ctx);
    fields::Read(f, "emissionRate", ps->emissionRate, ctx);
    if (fields::Read(f, "maxParticles", ps->maxParticles, ctx) && ps->maxParticles < 0)
      ctx.Error("field 'maxParticles': must not be negative");
    ReadRange(f, "lifetime", ps->lifetime, ctx);
    ReadRange(f, "startSpeed", ps->startSpeed, ctx);
    ReadRange(f, "startSize", ps->startSize, ctx);
    fields::Read(f, "endSizeScale", ps->endSizeScale, ctx);
    fields::Read(f, "startColor", ps->startColor, ctx);
    fields::Read(f, "endColor", ps->endColor, ctx);
    fields::Read(f, "spreadAngle", ps->spreadAngle, ctx);
    fields::Read(f, "shapeRadius", ps->shapeRadius, ctx);
    fields::Read(f, "sortingLayer", ps->sortingLayerId, ctx);
    fields::Read(f, "order", ps->order, ctx);
    ps->sprite = ctx.Asset<Sprite>(f, "sprite", "sprite");
    ps->material = ctx.Asset<Material>(f, "material", "material");
    return ps;
  });
}

}  // namespace eng
