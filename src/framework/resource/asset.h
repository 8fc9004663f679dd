#pragma once
// A loaded asset. The resource manager hands these out by shared pointer and keeps one per asset
// name while anything holds it. JSON files (templates, scenes, skeleton data, dictionaries,
// configs) arrive parsed; tables and text as bytes; textures, atlases, fonts and sounds wrap the
// engine's own objects (decoders for them are registered by whoever owns the engine's loaders).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fw {

enum class AssetKind { Unknown, Json, Bytes, Texture, Atlas, Font, Sound, Music, Material };
const char* AssetKindName(AssetKind kind);

class Asset {
 public:
  Asset(std::string name, AssetKind kind) : name_(std::move(name)), kind_(kind) {}
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  const std::string& name() const { return name_; }  // "Assets/GameMain/..."
  AssetKind kind() const { return kind_; }

  // The asset as a concrete class, or null when it is of another kind.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }

 private:
  std::string name_;
  AssetKind kind_;
};

using AssetPtr = std::shared_ptr<Asset>;

class JsonAsset final : public Asset {
 public:
  JsonAsset(std::string name, nlohmann::json value)
      : Asset(std::move(name), AssetKind::Json), value_(std::move(value)) {}
  const nlohmann::json& json() const { return value_; }

 private:
  nlohmann::json value_;
};

class BytesAsset final : public Asset {
 public:
  BytesAsset(std::string name, std::string bytes)
      : Asset(std::move(name), AssetKind::Bytes), bytes_(std::move(bytes)) {}
  const std::string& bytes() const { return bytes_; }
  std::string_view text() const { return bytes_; }

 private:
  std::string bytes_;
};

// An engine object (texture, atlas, font, sound clip, ...) loaded from a file.
template <class T>
class EngineAsset final : public Asset {
 public:
  EngineAsset(std::string name, AssetKind kind, std::shared_ptr<T> value)
      : Asset(std::move(name), kind), value_(std::move(value)) {}
  const std::shared_ptr<T>& value() const { return value_; }

 private:
  std::shared_ptr<T> value_;
};

}  // namespace fw
