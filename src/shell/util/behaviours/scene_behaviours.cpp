/*
 * Registers the Rotator component and reads its rotation speed from template fields. Problems go
 * to the template context, and the component is created all the same.
 */
#include "shell/util/behaviours/scene_behaviours.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"
#include "shell/util/behaviours/rotator.h"

namespace Ombrel {

namespace {

using nlohmann::json;

// Three numbers as [x, y, z] or {"x":, "y":, "z":} (missing members stay 0).
bool ReadVector3(const json& fields, std::string_view key, Vector3& out, eng::TemplateContext& ctx) {
  auto it = fields.find(key);
  // An absent key is no error: out keeps the value it had.
  if (it == fields.end()) return true;
  const json& v = *it;
  if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
  }
  if (v.is_object()) {
    // Read into a local first, so a bad member leaves out untouched. Members not given become 0
    // instead of keeping out's old values: {"y": 90} gives (0, 90, 0).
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
    // The result isn't needed: on a wrong value rotationSpeed keeps its default.
    ReadVector3(f, "rotationSpeed", rotator->rotationSpeed, ctx);
    return rotator;
  });
}

}  // namespace Ombrel
