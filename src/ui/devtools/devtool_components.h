#pragma once
// Registers the development aids with the template registry, for development scenes:
//   {"type": "DrawLine"}
//   {"type": "DrawLines", "canvasImage": "path/to/image", "lineColor": "#000000", "lineWidth": 5}
//   {"type": "MapGridDraw", "lineMat": "Default", "lineColor": [1, 1, 1, 0.5],
//    "mouseOverColor": "#00ff00"}
//   {"type": "MarkerTool", "radius": 0.1, "color": "#ff0000"}
//   {"type": "HollowOutRoom", "inner_trans": "path/to/object/with/box/collider",
//    "realtimeRefresh": false, "color": [0, 0, 0, 0.6], "raycastTarget": true}
namespace Ombrel {

void RegisterDevToolComponents();

}  // namespace Ombrel
