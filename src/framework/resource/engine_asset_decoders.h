#pragma once
// Decoders for the engine's own asset kinds, through the render engineer's asset loader:
//   png, svg -> Texture        atlas (a packed sheet) -> Atlas     ttf -> Font
//   wav, ogg, mp3 -> Sound (whole clips, played on the sound agents' channels)
// The app registers them once the renderer exists; headless runs may use a loader that makes
// placeholder textures.
#include "engine/audio/audio.h"
#include "engine/render/asset_loader.h"
#include "framework/resource/asset_decoders.h"

namespace fw {

using TextureAsset = EngineAsset<eng::Texture>;
using AtlasAsset = EngineAsset<eng::SpriteAtlas>;
using FontAsset = EngineAsset<eng::Font>;
using SoundAsset = EngineAsset<eng::SoundClip>;

// loader must outlive the decoders.
void RegisterEngineAssetDecoders(AssetDecoders& decoders, eng::AssetLoader& loader);

}  // namespace fw
