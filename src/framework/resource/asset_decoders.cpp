/*
 * Turns files into assets through a table keyed by extension, whose entries hold a kind, a decoder
 * and an optional prefetch. The constructor fills in the plain data formats, and Register adds
 * further ones. Keys are compared exactly as given, so look-ups need the lower-case form without a
 * dot that AssetPath::Extension returns.
 */
#include "framework/resource/asset_decoders.h"
#include "engine/json/json_text.h"

#include <fstream>
#include <sstream>

namespace fw {

const char* AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Json:
      return "Json";
    case AssetKind::Bytes:
      return "Bytes";
    case AssetKind::Texture:
      return "Texture";
    case AssetKind::Atlas:
      return "Atlas";
    case AssetKind::Font:
      return "Font";
    case AssetKind::Sound:
      return "Sound";
    case AssetKind::Music:
      return "Music";
    case AssetKind::Material:
      return "Material";
    // Shares the return below with values outside the enum, so the result is never null.
    case AssetKind::Unknown:
      break;
  }
  return "Unknown";
}

bool ReadWholeFile(const std::string& path, std::string& out, std::string& error) {
  // Binary mode keeps the bytes as they are, with no line-end translation on Windows.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Can not open file '" + path + "'.";
    return false;
  }
  std::ostringstream buffer;
  // An empty file sets failbit on buffer, which is not tested, so it counts as success with an
  // empty string.
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "Can not read file '" + path + "'.";
    return false;
  }
  out = std::move(buffer).str();
  return true;
}

AssetDecoders::AssetDecoders() {
  Register("json", AssetKind::Json,
           [](const std::string& name, const std::string& path, std::string& error) -> AssetPtr {
             std::string text;
             if (!ReadWholeFile(path, text, error)) return nullptr;
             nlohmann::json value = eng::ParseJson(text);
             // A discarded value marks a failed parse. It is turned into an error here so that no
             // JsonAsset ever wraps one.
             if (value.is_discarded()) {
               error = "File '" + path + "' is not valid JSON (or nests too deep).";
               return nullptr;
             }
             return std::make_shared<JsonAsset>(name, std::move(value));
           });
  // One decoder serves both extensions; Register takes it by value, so each entry gets its own
  // copy.
  AssetDecoder bytes = [](const std::string& name, const std::string& path,
                          std::string& error) -> AssetPtr {
    std::string data;
    if (!ReadWholeFile(path, data, error)) return nullptr;
    return std::make_shared<BytesAsset>(name, std::move(data));
  };
  Register("txt", AssetKind::Bytes, bytes);
  Register("bytes", AssetKind::Bytes, bytes);
}

void AssetDecoders::Register(const std::string& extension, AssetKind kind, AssetDecoder decoder,
                             AssetPrefetch prefetch) {
  // Replaces the whole entry of a known extension: registering it again without a prefetch also
  // drops the earlier prefetch.
  entries_[extension] = Entry{kind, std::move(decoder), std::move(prefetch)};
}

AssetKind AssetDecoders::KindOf(std::string_view extension) const {
  auto it = entries_.find(std::string(extension));
  return it == entries_.end() ? AssetKind::Unknown : it->second.kind;
}

const AssetDecoder* AssetDecoders::Find(std::string_view extension) const {
  auto it = entries_.find(std::string(extension));
  // The pointer leads into the table. It survives later insertions, but registering the same
  // extension again changes the decoder behind it.
  return it == entries_.end() ? nullptr : &it->second.decoder;
}

const AssetPrefetch* AssetDecoders::FindPrefetch(std::string_view extension) const {
  auto it = entries_.find(std::string(extension));
  // Only start decides whether a prefetch exists. An entry that sets start without ready is still
  // returned, so both have to be registered together.
  return it == entries_.end() || !it->second.prefetch.start ? nullptr : &it->second.prefetch;
}

}  // namespace fw
