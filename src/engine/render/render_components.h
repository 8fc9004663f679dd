#pragma once
// Registers the render components with eng::ComponentRegistry for templates and scenes:
//   {"type": "SpriteRenderer", "sprite": "Atlas/name", "color": "#ffffff", "flipX": false,
//    "flipY": false, "sortingLayer": 0, "sortingOrder": 0, "material": "UIGray",
//    "drawMode": "Simple" | "Sliced", "size": [w, h]}
//   {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#314d79", "depth": 0,
//    "clearFlags": "SolidColor" | "Nothing", "cullingMask": -1}
namespace eng {

void RegisterRenderComponents();

}  // namespace eng
