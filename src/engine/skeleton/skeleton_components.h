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

#include "engine/render/sprite_atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

void RegisterSkeletonComponents();

// Reads and parses a skeleton file; null with a message on failure.
std::shared_ptr<SkeletonData> LoadSkeletonFile(const std::filesystem::path& file, std::string name,
                                               std::string& error);

// Gives every attachment of data its sprite "Atlas/sprite" from the atlas that atlasByName
// returns for "Atlas"; returns the sprite names not found. Call it once the atlases are loaded.
std::vector<std::string> ResolveSkeletonSprites(
    SkeletonData& data, const std::function<SpriteAtlasPtr(std::string_view atlas)>& atlasByName);

}  // namespace eng
