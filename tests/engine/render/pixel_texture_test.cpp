/*
 * Checks textures built from raw pixel buffers when there is no screen: the bytes are kept in a
 * MemoryTexture and can be replaced later. Buffers hold four bytes per pixel, so a 2 x 3 texture
 * needs exactly 24.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/memory_texture.h"
#include "support/recording_renderer.h"

namespace {

TEST(PixelTexture, DeviceWithoutScreenKeepsThePixelsInMemory) {
  RecordingRenderer renderer;
  std::vector<std::uint8_t> pixels(2 * 3 * 4, 10);
  auto texture = renderer.CreatePixelTexture(2, 3, pixels, "canvas");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->height(), 3);
  auto* memory = dynamic_cast<eng::MemoryTexture*>(texture.get());
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->pixels(), pixels);

  pixels[5] = 200;
  EXPECT_TRUE(renderer.UpdatePixelTexture(*texture, pixels));
  EXPECT_EQ(memory->pixels()[5], 200);
}

TEST(PixelTexture, BuffersOfTheWrongLengthAndForeignTexturesAreRefused) {
  RecordingRenderer renderer;
  std::vector<std::uint8_t> short_(2 * 3 * 4 - 1);
  EXPECT_EQ(renderer.CreatePixelTexture(2, 3, short_, "short"), nullptr);
  // An empty buffer does match 0 x 0 pixels, so the refusal here comes from the size itself.
  EXPECT_EQ(renderer.CreatePixelTexture(0, 0, {}, "empty"), nullptr);

  std::vector<std::uint8_t> pixels(2 * 3 * 4, 10);
  auto texture = renderer.CreatePixelTexture(2, 3, pixels, "canvas");
  EXPECT_FALSE(renderer.UpdatePixelTexture(*texture, short_));
  // A refused update leaves the earlier pixels untouched.
  EXPECT_EQ(dynamic_cast<eng::MemoryTexture&>(*texture).pixels(), pixels);
  // Same size and a buffer of the right length, so only the texture's type can cause the refusal.
  FakeTexture foreign(2, 3);
  EXPECT_FALSE(renderer.UpdatePixelTexture(foreign, pixels));
}

}  // namespace
