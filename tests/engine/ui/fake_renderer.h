#pragma once
// A renderer that records what it is asked to draw.
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace eng::ui::test {

class FakeTexture final : public Texture {
 public:
  FakeTexture(std::string name, int w, int h) : Texture(std::move(name), w, h, false) {}
};

class FakeRenderer final : public Renderer {
 public:
  struct Call {
    const Texture* texture;
    TextureVariant variant;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Rect> clips;  // the clip stack at the call
  };
  std::vector<Call> calls;
  std::vector<Rect> clipStack;

  int screenWidth() const override { return 1080; }
  int screenHeight() const override { return 2340; }
  void BeginFrame(Color) override { calls.clear(); }
  void EndFrame() override {}
  void DrawQuad(const DrawState& s, const Vec2 corners[4], const Vec2 uvs[4], Color color) override {
    Call c{s.texture, s.variant, {}, {0, 1, 2, 2, 3, 0}, clipStack};
    for (int i = 0; i < 4; ++i) c.vertices.push_back({corners[i], uvs[i], color});
    calls.push_back(std::move(c));
  }
  void DrawGeometry(const DrawState& s, std::span<const Vertex> v, std::span<const int> idx) override {
    calls.push_back({s.texture, s.variant, {v.begin(), v.end()}, {idx.begin(), idx.end()}, clipStack});
  }
  void Clear(Color) override {}
  void PushClipRect(Rect r) override { clipStack.push_back(r); }
  void PopClipRect() override { clipStack.pop_back(); }
  TexturePtr CreateRenderTarget(int, int, const std::string&) override { return nullptr; }
  void SetRenderTarget(const Texture*) override {}
  const Texture* renderTarget() const override { return nullptr; }
  bool SaveScreenshot(const std::string&) override { return false; }
  int lastFrameBatches() const override { return 0; }
};

}  // namespace eng::ui::test
