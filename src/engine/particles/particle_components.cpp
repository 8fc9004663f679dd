/*
 * Registers the factory that builds a ParticleSystem from a template's fields. The callback adds
 * the component first and then reads each setting straight into it. Problems are reported through
 * the reader, and the component is returned all the same.
 */
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"

namespace eng {

namespace {

// A range as a number (both ends) or [min, max].
bool ReadRange(FieldReader& read, std::string_view key, FloatRange& out) {
  const nlohmann::json* it = read.Find(key);
  // A missing key counts as success and leaves `out` alone, so the component's default range
  // stays.
  if (!it) return true;
  if (it->is_number()) {
    // A single number makes both ends equal, which Pick later treats as a fixed value without a
    // random draw.
    out.min = out.max = it->get<float>();
    return true;
  }
  // The size is checked before the elements are touched, so a short or long array falls through to
  // the type error.
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    // Equal ends are accepted: [2, 2] means the same as 2, while [3, 1] is reported.
    if (out.min <= out.max) return true;
    read.context().Error("field '" + std::string(key) +
                         "': the first number must not exceed the second");
    return false;
  }
  read.ReportWrongType(key, "a number or [min, max]", *it);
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
  ComponentRegistry::Register("ParticleSystem", [](GameObject& o, FieldReader& read) -> Component* {
    auto* ps = o.AddComponent<ParticleSystem>();
    read("duration", ps->duration);
    read("looping", ps->looping);
    read("playOnAwake", ps->playOnAwake);
    read("unscaledTime", ps->unscaledTime);
    read("worldSpace", ps->worldSpace);
    read("emissionRate", ps->emissionRate);
    // The sign is checked only when the read returned true. Zero is accepted and gives a system
    // that never emits, as the live count is never below it.
    if (read("maxParticles", ps->maxParticles) && ps->maxParticles < 0)
      read.context().Error("field 'maxParticles': must not be negative");
    // The results of the three range reads can be ignored because ReadRange has already reported
    // what it refused.
    ReadRange(read, "lifetime", ps->lifetime);
    ReadRange(read, "startSpeed", ps->startSpeed);
    ReadRange(read, "startSize", ps->startSize);
    read("endSizeScale", ps->endSizeScale);
    read("startColor", ps->startColor);
    read("endColor", ps->endColor);
    read("spreadAngle", ps->spreadAngle);
    read("shapeRadius", ps->shapeRadius);
    read("sortingLayer", ps->sortingLayerId);
    read("order", ps->order);
    ps->sprite = read.Asset<Sprite>("sprite", "sprite");
    ps->material = read.Asset<Material>("material", "material");
    return ps;
  });
}

}  // namespace eng
