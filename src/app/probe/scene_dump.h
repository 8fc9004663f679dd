#pragma once
// The live scene as JSON for the probe's "tree" command, and the lookup behind "click".
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace Ombrel::App {

// { "scenes": [ { "name", "active", "objects": [ node ] } ] } with node =
// { "name", "path", "active", "activeInHierarchy", "layer", "tag"?, "rect"? [x, y, w, h],
//   "localPosition", "localScale", "text"?, "components": [ { "kind", "enabled", fields... } ],
//   "children": [ node ] }; a canvas adds "sortingOrder", "overrideSorting" and "renderOrder", a
// canvas group "alpha", a rect transform "sizeDelta", a graphic "material".
// Rects are screen pixels, origin lower-left.
nlohmann::json DumpScene(const eng::World& world);

// True when path is name or ends with "/" + name.
bool PathEndsWith(std::string_view path, std::string_view suffix);

// The index-th (from 1) active object (scenes, roots, then depth-first) whose path ends with
// suffix and that covers a non-empty screen rect (with shows: and that, or an active object below
// it, has a text holding shows); null when there is none.
eng::GameObject* FindClickTarget(const eng::World& world, std::string_view suffix, eng::Rect& rect,
                                 int index = 1, std::string_view shows = {});

// The first active object whose path ends with suffix, on screen or not; null when there is none.
eng::GameObject* FindActive(const eng::World& world, std::string_view suffix);

// The screen rect an object's components report (the first one), if any.
bool ObjectScreenRect(const eng::GameObject& object, eng::Rect& rect);

}  // namespace Ombrel::App
