#pragma once
// Drawing straight into a render target from game code (a mask painted as the train moves),
// outside the frame's scene drawing. Rects are target pixels with the origin at the target's
// top-left corner, y down, as image editors and the mask's painting code count them. Each call
// makes target the render target, draws, and puts back the target that was set before.
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

// Draws texture stretched over rect (null texture: a solid colour).
void DrawIntoTarget(Renderer& renderer, const Texture& target, const Texture* texture,
                    Rect topLeftRect, Color color = Color::White(),
                    BlendMode blend = BlendMode::Alpha);
// Clears the whole target to colour.
void ClearTarget(Renderer& renderer, const Texture& target, Color color);

}  // namespace eng
