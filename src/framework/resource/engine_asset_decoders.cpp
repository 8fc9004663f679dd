/*
 * Connects the engine's asset loader to the decoder table. Wrap adapts a load function to the
 * decoder signature, and the registration function binds one such decoder to each extension.
 */
#include "framework/resource/engine_asset_decoders.h"

namespace fw {
namespace {

// T is named by the caller and Load is deduced. A null from load becomes a null asset with an
// error naming the kind and path, so an EngineAsset made here always holds an object.
template <class T, class Load>
AssetDecoder Wrap(AssetKind kind, Load load) {
  return [kind, load](const std::string& name, const std::string& path,
                      std::string& error) -> AssetPtr {
    std::shared_ptr<T> value = load(path);
    if (!value) {
      error = "Can not load " + std::string(AssetKindName(kind)) + " file '" + path + "'.";
      return nullptr;
    }
    return std::make_shared<EngineAsset<T>>(name, kind, std::move(value));
  };
}

}  // namespace

void RegisterEngineAssetDecoders(AssetDecoders& decoders, eng::AssetLoader& loader) {
  // The lambdas copy this pointer and are stored in the decoders, so they use the loader after
  // this function returns without keeping it alive.
  eng::AssetLoader* l = &loader;
  // The kind is given twice, to Wrap for the asset and to Register for KindOf, and the two must
  // agree.
  auto texture = Wrap<eng::Texture>(AssetKind::Texture,
                                    [l](const std::string& p) { return l->LoadTexture(p); });
  // Images and atlases are read and decoded in the background from the moment they are asked.
  AssetPrefetch prefetch{[l](const std::string& p) { l->Prefetch(p); },
                         [l](const std::string& p) { return l->IsPrefetched(p); }};
  decoders.Register("png", AssetKind::Texture, texture, prefetch);
  decoders.Register("svg", AssetKind::Texture, texture, prefetch);
  decoders.Register("atlas", AssetKind::Atlas,
                    Wrap<eng::SpriteAtlas>(AssetKind::Atlas,
                                           [l](const std::string& p) { return l->LoadAtlas(p); }),
                    prefetch);
  decoders.Register(
      "ttf", AssetKind::Font,
      Wrap<eng::Font>(AssetKind::Font, [l](const std::string& p) { return l->LoadFont(p); }));
  auto sound =
      Wrap<eng::SoundClip>(AssetKind::Sound, [l](const std::string& p) { return l->LoadSound(p); });
  for (const char* ext : {"wav", "ogg", "mp3"}) decoders.Register(ext, AssetKind::Sound, sound);
}

}  // namespace fw
