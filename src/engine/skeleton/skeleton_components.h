#pragma once
// Template support for skeletons: the component types "SkeletonAnimation" and "SkeletonGraphic",
// and loading skeleton files.
//   {"type": "SkeletonAnimation", "skeleton": "DemoTurret", "skin": "red", "animation": "idle",
//    "loop": true, "timeScale": 1, "unscaledTime": false, "color": "#ffffff", "fill": false,
//    "sortingLayer": 0, "order": 0}
//   {"type": "SkeletonGraphic", the same but sortingLayer and order, plus "scale": 100 (canvas
//    units per skeleton unit) and "raycastTarget": false}
// "skeleton" names skeleton data through the asset provider (AssetProvider::Find<SkeletonData>).
#include <filesystem>
#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace eng {

void RegisterSkeletonComponents();

// Reads and parses a skeleton file; null with a message on failure.
std::shared_ptr<SkeletonData> LoadSkeletonFile(const std::filesystem::path& file, std::string name, std::string& error);

}  // namespace eng
