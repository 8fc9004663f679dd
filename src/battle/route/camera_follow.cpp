/*
 * Works out one camera view from a follow point, the previous view and the screen size, keeping no
 * state between calls. The previous centre matters only through the dead zone, so callers pass
 * each result back in as the next start.
 */
#include "battle/route/camera_follow.h"

#include <algorithm>

namespace Ombrel {

float CameraFollow::RestingSize(int screenWidth, int screenHeight) {
  return kRestingWidthPixels / float(screenWidth) * float(screenHeight) * 0.5f / 100.0f;
}

namespace {
float ClampInto(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

CameraView CameraFollow::Follow(CameraView from, eng::Vec2 p, int screenWidth, int screenHeight) {
  float aspect = float(screenHeight) / float(screenWidth);
  // On a 750 x 1500 screen the point (3, 4) has length 5, so the size is 6 * 2 = 12 and the half
  // width 6.
  float size = std::min((p.Length() + 1) * aspect, kMaxSize);
  float halfWidth = size / aspect;
  eng::Vec2 c = from.position;
  if (p.x < c.x - 0.75f * halfWidth)
    c.x = p.x + 0.75f * halfWidth;
  else if (p.x > c.x + 0.75f * halfWidth)
    c.x = p.x - 0.75f * halfWidth;
  // The zone is lopsided: the point may sit 0.75 of the size below the centre but only 0.5 above.
  if (p.y < c.y - 0.75f * size)
    c.y = p.y + 0.75f * size;
  else if (p.y > c.y + 0.5f * size)
    c.y = p.y - 0.5f * size;
  // Clamping comes last, so near the map's edge the point may leave the dead zone.
  c.x = ClampInto(c.x, halfWidth - kMapHalfExtent, kMapHalfExtent - halfWidth);
  c.y = ClampInto(c.y, size - kMapHalfExtent, kMapHalfExtent - size);
  return {c, size};
}

}  // namespace Ombrel
