/*
 * Takes the mask's clip area from the screen bounds of its object's RectTransform.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

Rect RectMask2D::ScreenClipRect() const { return RectTransform::Of(gameObject()).ScreenRect(); }

}  // namespace eng::ui
