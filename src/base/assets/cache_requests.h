#pragma once
// Small helpers the caches share: decoding an engine asset of one kind, and a request made once per
// path whose callback runs at once when the path has already loaded.
#include <functional>
#include <string>

#include "base/assets/asset_cache.h"
#include "framework/resource/asset.h"

namespace Ombrel {

// A decoder giving the engine object of an EngineAsset<T>, or an error naming what was expected.
template <class T>
AssetCache::Decode DecodeEngineAsset(std::string expected) {
  return [expected](const fw::AssetPtr& asset, std::string& error) -> AssetCache::Value {
    if (auto* a = asset->As<fw::EngineAsset<T>>()) return a->value();
    error = "the asset is not " + expected;
    return nullptr;
  };
}

// A decoder keeping a JSON asset itself (templates, descriptors).
AssetCache::Decode DecodeJsonAsset(std::string expected);

inline void RequestOnce(AssetCache& cache, const std::string& path,
                        std::function<void()> callback) {
  if (callback && cache.Get(path)) {
    callback();
    return;
  }
  AssetCache::Action action;
  if (callback) action = [callback = std::move(callback)](const AssetCache::Value&) { callback(); };
  cache.Request(path, std::move(action), /*onceOnly=*/true);
}

}  // namespace Ombrel
