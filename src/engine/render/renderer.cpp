/*
 * Default pixel textures for back ends that don't override them, held in main memory.
 */
#include "engine/render/renderer.h"

#include "engine/render/memory_texture.h"

namespace eng {

TexturePtr Renderer::CreatePixelTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                        const std::string& name) {
  if (!IsPixelBufferOf(width, height, rgba)) return nullptr;
  return std::make_shared<MemoryTexture>(name, width, height, rgba);
}

bool Renderer::UpdatePixelTexture(Texture& texture, std::span<const std::uint8_t> rgba) {
  auto* memory = dynamic_cast<MemoryTexture*>(&texture);
  // UpdatePixelTexture takes only a MemoryTexture, and checks the length before SetPixels so a
  // refused buffer leaves the old pixels intact.
  if (!memory || !IsPixelBufferOf(texture.width(), texture.height(), rgba)) return false;
  memory->SetPixels(rgba);
  return true;
}

}  // namespace eng
