/*
 * Registers one factory per component type; each adds the component to the object, fills its
 * public fields from the reader and returns it. Since the component is added before its fields are
 * read, whatever AddComponent runs on it sees the default values. The field and enum names are the
 * template format, so renaming one breaks existing templates.
 */
#include "engine/render/render_components.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"

namespace eng {

void RegisterRenderComponents() {
  ComponentRegistry::Register("SpriteRenderer", [](GameObject& o, FieldReader& read) -> Component* {
    auto* sr = o.AddComponent<SpriteRenderer>();
    sr->sprite = read.Asset<Sprite>("sprite", "sprite");
    sr->material = read.Asset<Material>("material", "material");
    read("color", sr->color);
    read("flipX", sr->flipX);
    read("flipY", sr->flipY);
    read("sortingLayer", sr->sortingLayerId);
    read("sortingOrder", sr->order);
    read.Enum("drawMode", sr->drawMode,
              {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});
    read("size", sr->size);
    return sr;
  });
  ComponentRegistry::Register("Camera", [](GameObject& o, FieldReader& read) -> Component* {
    auto* cam = o.AddComponent<Camera>();
    read("orthographicSize", cam->orthographicSize);
    read("backgroundColor", cam->backgroundColor);
    read("depth", cam->depth);
    read.Enum("clearFlags", cam->clearFlags,
              {{"SolidColor", CameraClear::SolidColor}, {"Nothing", CameraClear::Nothing}});
    // Read as a signed int so that templates can write -1, which converts to all 32 bits set,
    // every layer; 5 would keep layers 0 and 2.
    int mask = -1;
    read("cullingMask", mask);
    cam->cullingMask = static_cast<uint32_t>(mask);
    return cam;
  });
}

}  // namespace eng
