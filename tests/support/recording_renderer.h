#pragma once
// The renderer of the tests: it draws nothing and keeps what it is asked to draw. Every quad and
// mesh is one call (with the clip stack at that moment); quads are also kept with their corners
// and uvs; clears, pushed clip rects and frames are counted. BeginFrame forgets the last frame's
// calls, quads and clears.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"

struct RecordedQuad {
  eng::DrawState state;
  eng::Vec2 corners[4];
  eng::Vec2 uvs[4];
  eng::Color color;
};

class RecordingRenderer final : public eng::Renderer {
 public:
  struct Call {
    const eng::Texture* texture;
    eng::TextureVariant variant;
    std::vector<eng::Vertex> vertices;
    std::vector<int> indices;
    std::vector<eng::Rect> clips;  // the clip stack at the call
  };

  explicit RecordingRenderer(int width = 1080, int height = 2340)
      : width_(width), height_(height) {}

  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  void BeginFrame(eng::Color) override {
    calls.clear();
    quads.clear();
    clears.clear();
    meshes.clear();
  }
  void EndFrame() override { ++frames; }
  void DrawQuad(const eng::DrawState& s, const eng::Vec2 c[4], const eng::Vec2 uv[4],
                eng::Color color) override {
    quads.push_back({s, {c[0], c[1], c[2], c[3]}, {uv[0], uv[1], uv[2], uv[3]}, color});
    Call call{s.texture, s.variant, {}, {0, 1, 2, 2, 3, 0}, clipStack};
    for (int i = 0; i < 4; ++i) call.vertices.push_back({c[i], uv[i], color});
    calls.push_back(std::move(call));
  }
  void DrawGeometry(const eng::DrawState& s, std::span<const eng::Vertex> v,
                    std::span<const int> idx) override {
    meshVertices += v.size();
    meshes.insert(meshes.end(), v.begin(), v.end());
    calls.push_back(
        {s.texture, s.variant, {v.begin(), v.end()}, {idx.begin(), idx.end()}, clipStack});
  }
  void Clear(eng::Color c) override { clears.push_back(c); }
  void PushClipRect(eng::Rect r) override {
    clips.push_back(r);
    clipStack.push_back(r);
  }
  void PopClipRect() override { clipStack.pop_back(); }
  eng::TexturePtr CreateRenderTarget(int, int, const std::string&) override { return nullptr; }
  void SetRenderTarget(const eng::Texture*) override {}
  const eng::Texture* renderTarget() const override { return nullptr; }
  bool SaveScreenshot(const std::string&) override { return false; }
  int lastFrameBatches() const override { return 0; }

  std::vector<Call> calls;
  std::vector<RecordedQuad> quads;
  std::vector<eng::Color> clears;
  std::vector<eng::Rect> clips;      // every rect pushed, in order
  std::vector<eng::Rect> clipStack;  // the rects pushed and not yet popped
  size_t meshVertices = 0;
  std::vector<eng::Vertex> meshes;  // every mesh vertex drawn this frame, in order
  int frames = 0;

 private:
  int width_, height_;
};

// A texture with a size and no pixels.
class FakeTexture final : public eng::Texture {
 public:
  explicit FakeTexture(int w = 100, int h = 100) : eng::Texture("fake", w, h, false) {}
  FakeTexture(std::string name, int w, int h) : eng::Texture(std::move(name), w, h, false) {}
};
