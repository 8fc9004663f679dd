/*
 * Stands in for a real device by storing draw calls in public vectors that tests inspect after a
 * frame. BeginFrame empties the quads, clears and meshes, so those describe the latest frame,
 * while clip rectangles, the vertex total and the frame count keep growing. Render targets and
 * screenshots are stubbed out as unavailable.
 */
#pragma once
// A renderer that records what it is asked to draw.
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
  int screenWidth() const override { return 1080; }
  int screenHeight() const override { return 2340; }
  // The colour passed in is not recorded, so clears holds only explicit Clear calls.
  void BeginFrame(eng::Color) override { quads.clear(); clears.clear(); meshes.clear(); }
  void EndFrame() override { ++frames; }
  void DrawQuad(const eng::DrawState& s, const eng::Vec2 c[4], const eng::Vec2 uv[4], eng::Color color) override {
    // The array parameters are really pointers into the caller's memory, so the elements are
    // copied one by one to outlast the call.
    RecordedQuad q{s, {c[0], c[1], c[2], c[3]}, {uv[0], uv[1], uv[2], uv[3]}, color};
    quads.push_back(q);
  }
  // State and indices are dropped; tests can check vertices and their order, but not how they form
  // triangles.
  void DrawGeometry(const eng::DrawState&, std::span<const eng::Vertex> v, std::span<const int>) override {
    meshVertices += v.size();
    meshes.insert(meshes.end(), v.begin(), v.end());
  }
  void Clear(eng::Color c) override { clears.push_back(c); }
  // Pops are ignored, so this is a history of pushed rectangles and not the active stack.
  void PushClipRect(eng::Rect r) override { clips.push_back(r); }
  void PopClipRect() override {}
  eng::TexturePtr CreateRenderTarget(int, int, const std::string&) override { return nullptr; }
  void SetRenderTarget(const eng::Texture*) override {}
  const eng::Texture* renderTarget() const override { return nullptr; }
  bool SaveScreenshot(const std::string&) override { return false; }
  int lastFrameBatches() const override { return 0; }

  std::vector<RecordedQuad> quads;
  std::vector<eng::Color> clears;
  std::vector<eng::Rect> clips;
  size_t meshVertices = 0;
  std::vector<eng::Vertex> meshes;  // every mesh vertex drawn, in order
  int frames = 0;
};

class FakeTexture final : public eng::Texture {
 public:
  FakeTexture(int w, int h) : eng::Texture("fake", w, h, false) {}
};
