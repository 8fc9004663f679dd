#pragma once
// Paints the route mask: a render texture on which the brush marks where the train has been. The
// battle background's top layers read it through "_render_texture". Each reset makes a fresh mask
// of the same size; the previous one lives on only as long as the old background points at it.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {
class Renderer;
}

namespace Ombrel {

class AlphaMix final : public eng::Component {
 public:
  std::string_view TypeName() const override { return "AlphaMix"; }

  // Scene fields: the mask's side in pixels, the brush's and the blank fill's colours (the
  // reveal multiplies what is drawn under the top layer by the mask: blank white leaves the map
  // as drawn, the brush tints the path).
  int maskSize = 3648;
  eng::Color brushColor = eng::Color::White();
  eng::Color blankColor = eng::Color::White();

  eng::TexturePtr renderTexture;

  // The mask pixel of a world point, then the disc brush there.
  void OnPointMove(eng::Vec2 position);
  void Draw(int x, int y);
  // A fresh mask: the blank fill, the start spiral and its end disc.
  void DrawBlank();
  // Brush squares drawn since start-up (tests and the simulator count them without a device).
  int64_t squaresDrawn() const { return squaresDrawn_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Renderer* renderer() const;
  void DrawSquares(const std::vector<eng::Vec2>& corners);

  int64_t squaresDrawn_ = 0;
  std::vector<eng::Vec2> scratch_;
};

}  // namespace Ombrel
