/*
 * Walks or extends the game-object tree it is handed and keeps no state between calls. The two
 * tree helpers depend on visiting order: one removes children from the end, the other lays out the
 * leaves before their parents. DrawLine takes its rotation from LineAngle and builds its own
 * sprite.
 */
#include "ui/widgets/ui_utility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel {

void UIUtility::DestroyChildren(eng::GameObject& parent, bool immediate) {
  // Testing i before lowering it lets the unsigned index stop at 0 and skips an empty parent;
  // going backwards, an immediate removal does not shift the children still to come.
  for (size_t i = parent.childCount(); i-- > 0;) {
    eng::GameObject* child = parent.GetChild(i);
    if (immediate)
      parent.world().DestroyImmediate(child);
    else
      parent.world().Destroy(child);
  }
}

void UIUtility::RefreshContentFitter(eng::ui::RectTransform* transform) {
  if (!transform || !transform->gameObject().activeInHierarchy()) return;
  eng::GameObject& object = transform->gameObject();
  for (size_t i = 0; i < object.childCount(); ++i)
    RefreshContentFitter(eng::ui::RectTransform::Find(*object.GetChild(i)));
  if (object.GetComponent<eng::ui::ContentSizeFitter>())
    eng::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*transform);
}

float UIUtility::LineAngle(eng::Vec2 d) {
  const eng::Vec2 down{0, -1};
  float lengths = std::sqrt(d.x * d.x + d.y * d.y);  // |down| is 1
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, for which acos would give NaN.
  float cosine = std::clamp((d.x * down.x + d.y * down.y) / lengths, -1.0f, 1.0f);
  float angle = std::acos(cosine) * 180.0f / 3.14159265358979f;
  // acos cannot tell left from right, so d.x sets the sign: (1, 0) gives -90, (-1, 0) gives 90 and
  // (0, 1) gives 180.
  return d.x > 0 ? -angle : angle;
}

void UIUtility::DrawLine(eng::GameObject& obj, eng::Vec2 startPos, eng::Vec2 endPos) {
  auto* image = obj.AddComponent<eng::ui::Image>();
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = "line";
  sprite->rect = {0, 0, 1, 1};
  sprite->pivot = {0.5f, 0.5f};
  static constexpr std::array<std::uint8_t, 4> kBlack{0, 0, 0, 255};
  if (eng::Renderer* renderer = obj.world().Service<eng::Renderer>())
    sprite->texture = renderer->CreatePixelTexture(1, 1, kBlack, "line");
  image->SetSprite(sprite);
  image->SetColor(eng::Color::Black());
  eng::Vec2 d{endPos.x - startPos.x, endPos.y - startPos.y};
  obj.transform().SetLocalRotation(-LineAngle(d));
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  eng::ui::RectTransform::Of(obj).SetSizeDelta({4, std::max(length, 1.0f)});
}

}  // namespace Ombrel
