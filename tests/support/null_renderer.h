/*
 * Meets the eng::Renderer interface with empty bodies and constant answers, so code that needs a
 * renderer can run without a graphics device; its only state is the screen size fixed at
 * construction.
 */
#pragma once
// A renderer that draws nothing; textures made from pixels stay in memory (eng::MemoryTexture),
// where tests read them back.
#include "engine/render/renderer.h"

namespace test_support {

class NullRenderer final : public eng::Renderer {
 public:
  NullRenderer(int width = 1080, int height = 2340) : width_(width), height_(height) {}
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  void BeginFrame(eng::Color) override {}
  void EndFrame() override {}
  void DrawQuad(const eng::DrawState&, const eng::Vec2[4], const eng::Vec2[4],
                eng::Color) override {}
  void DrawGeometry(const eng::DrawState&, std::span<const eng::Vertex>,
                    std::span<const int>) override {}
  void Clear(eng::Color) override {}
  void PushClipRect(eng::Rect) override {}
  void PopClipRect() override {}
  // Every request gets a null target, so the code under test must cope with having none.
  // renderTarget() stays null too, whatever SetRenderTarget was given.
  eng::TexturePtr CreateRenderTarget(int, int, const std::string&) override { return nullptr; }
  void SetRenderTarget(const eng::Texture*) override {}
  const eng::Texture* renderTarget() const override { return nullptr; }
  // False because no file is written.
  bool SaveScreenshot(const std::string&) override { return false; }
  int lastFrameBatches() const override { return 0; }

 private:
  int width_, height_;
};

}  // namespace test_support
