#pragma once
// The drawing device. Coordinates are pixels of the current target with the origin at its
// lower-left corner, y up (the screen when no render target is set). Consecutive draws with the
// same texture, variant and blend mode are batched by the back end.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

// Modulate: the target's colour times the source's (its alpha ignored), for masks over an area.
enum class BlendMode { Alpha, Additive, Multiply, Opaque, Modulate };

// Derived images of a texture, made once by the back end on first use. They let the named
// material effects work by colour modulation and blending alone (no shaders):
//   Grey: the luminance of the texture ("UIGray"); Silhouette: white with the texture's alpha
//   (a fill colour in the texture's shape).
enum class TextureVariant { Normal, Grey, Silhouette };

struct Vertex {
  Vec2 position;  // target pixels, origin lower-left
  Vec2 uv;        // 0..1, v down from the top of the texture
  Color color = Color::White();
};

struct DrawState {
  const Texture* texture = nullptr;  // null: solid colour
  TextureVariant variant = TextureVariant::Normal;
  BlendMode blend = BlendMode::Alpha;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // The screen's size in pixels (the default target).
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;

  virtual void BeginFrame(Color clear) = 0;
  virtual void EndFrame() = 0;  // presents the frame in a window

  // corners: lower-left, lower-right, upper-right, upper-left; uvs in the same order.
  virtual void DrawQuad(const DrawState& state, const Vec2 corners[4], const Vec2 uvs[4],
                        Color color) = 0;
  // Indexed triangles (custom meshes, skeleton attachments).
  virtual void DrawGeometry(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const int> indices) = 0;
  // Fills the current target's whole area with a colour (no blending).
  virtual void Clear(Color color) = 0;

  // Clip rects nest: each push intersects with the one below. Target pixels, origin lower-left.
  virtual void PushClipRect(Rect rect) = 0;
  virtual void PopClipRect() = 0;

  // Render targets: a texture drawn into while set as target, then drawn like any texture.
  // Null when the device can not make one.
  virtual TexturePtr CreateRenderTarget(int width, int height, const std::string& name) = 0;
  // Null: back to the screen. The clip stack belongs to the target it was pushed on.
  virtual void SetRenderTarget(const Texture* target) = 0;
  virtual const Texture* renderTarget() const = 0;

  // Reads one pixel of a render target (x, y from its top-left corner, y down), for tests and
  // tools; false when the device can not read targets back or the pixel lies outside.
  virtual bool ReadTargetPixel(const Texture& target, int x, int y, Color& out) { return false; }

  // Textures whose pixels code writes (drawing tools, painted images). rgba holds width x height
  // pixels of four bytes (r, g, b, a), rows from the top of the image. Null when the size is not
  // positive or rgba is not width x height x 4 bytes long. The default keeps the pixels in memory
  // (a MemoryTexture) for devices that show nothing.
  virtual TexturePtr CreatePixelTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                        const std::string& name);
  // Replaces every pixel of a texture made by CreatePixelTexture, in the same layout; false (and
  // nothing changed) for another texture or a buffer of another length.
  virtual bool UpdatePixelTexture(Texture& texture, std::span<const std::uint8_t> rgba);

  // Writes the last finished frame (or the frame so far) to a PNG file.
  virtual bool SaveScreenshot(const std::string& path) = 0;

  // Draw calls sent to the device in the last finished frame (benchmarks and tests).
  virtual int lastFrameBatches() const = 0;
};

}  // namespace eng
