#pragma once
// A texture that lives only in memory: what Renderer::CreatePixelTexture makes on a device that
// shows nothing, and what tests read pixels back from.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

class MemoryTexture final : public Texture {
 public:
  MemoryTexture(std::string name, int width, int height, std::span<const std::uint8_t> rgba)
      : Texture(std::move(name), width, height, false), pixels_(rgba.begin(), rgba.end()) {}

  // RGBA bytes, rows from the top.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  void SetPixels(std::span<const std::uint8_t> rgba) { pixels_.assign(rgba.begin(), rgba.end()); }

 private:
  std::vector<std::uint8_t> pixels_;
};

// Whether rgba is exactly width x height RGBA pixels.
inline bool IsPixelBufferOf(int width, int height, std::span<const std::uint8_t> rgba) {
  return width > 0 && height > 0 && rgba.size() == std::size_t(width) * std::size_t(height) * 4;
}

}  // namespace eng
