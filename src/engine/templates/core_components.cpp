/*
 * Makes Marker available to templates by name; call it before instantiating a template that uses
 * one.
 */
#include "engine/templates/core_components.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"

namespace eng {

void RegisterCoreComponents() {
  ComponentRegistry::Register("Marker", [](GameObject& owner, FieldReader& read) -> Component* {
    auto* m = owner.AddComponent<Marker>();
    // Without a "label" key the label stays empty.
    read("label", m->label);
    return m;
  });
}

}  // namespace eng
