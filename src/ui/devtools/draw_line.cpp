/*
 * Adds a line renderer to its object at start and gives it four fixed points, with a blue start
 * and a red end.
 */
#include "ui/devtools/draw_line.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Ombrel {

void DrawLine::Start() {
  line = gameObject().AddComponent<eng::LineRenderer>();
  pos = {eng::Vec2{0, 0}, eng::Vec2{0, 1}, eng::Vec2{1, 0}, eng::Vec2{2, 1}};
  line->SetPositions(pos);
  line->startColor = {0, 0, 1, 1};
  line->endColor = {1, 0, 0, 1};
  line->startWidth = 0.09f;
  line->endWidth = 0.09f;
  startTime = float(world().time().time);
}

}  // namespace Ombrel
