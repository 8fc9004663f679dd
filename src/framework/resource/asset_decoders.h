#pragma once
// How a file becomes an asset, chosen by the file's extension. "json", "txt" and "bytes" are built
// in; engine kinds ("png", "svg", "atlas", "ttf", "wav", "ogg", "mp3", "mat") are registered by the
// code that owns the engine's loaders (see engine_asset_decoders.h).
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/resource/asset.h"

namespace fw {

// Decodes the file at filePath into the asset assetName; null with error set on failure.
using AssetDecoder = std::function<AssetPtr(const std::string& assetName,
                                            const std::string& filePath, std::string& error)>;

// Optional background reading for a kind: start(filePath) when a load is asked, ready(filePath)
// when the decoder would find that work done (the manager serves the load then).
struct AssetPrefetch {
  std::function<void(const std::string& filePath)> start;
  std::function<bool(const std::string& filePath)> ready;
};

class AssetDecoders {
 public:
  AssetDecoders();  // with the built-in decoders

  void Register(const std::string& extension, AssetKind kind, AssetDecoder decoder,
                AssetPrefetch prefetch = {});
  // Kind of an extension (Unknown when none is registered).
  AssetKind KindOf(std::string_view extension) const;
  const AssetDecoder* Find(std::string_view extension) const;
  // The extension's background reading; null when it has none.
  const AssetPrefetch* FindPrefetch(std::string_view extension) const;

 private:
  struct Entry {
    AssetKind kind;
    AssetDecoder decoder;
    AssetPrefetch prefetch;
  };
  std::unordered_map<std::string, Entry> entries_;
};

// Reads a whole file; false with error naming the path when it can not be read.
bool ReadWholeFile(const std::string& path, std::string& out, std::string& error);

}  // namespace fw
