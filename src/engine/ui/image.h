#pragma once
// A sprite on the UI: simple (optionally keeping the sprite's aspect), 9-sliced by the sprite's
// border, or filled (horizontal, vertical, radial 90 / 180 / 360) up to fillAmount from a fill
// origin. Its preferred size is the sprite's native size (100 sprite pixels per unit = 1 canvas
// unit per pixel).
#include "engine/render/debug_view.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace eng::ui {

class Image : public Graphic, public ILayoutElement, public Inspectable {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 corners 0
  // bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 edges 0 bottom,
  // 1 left (360: right), 2 top, 3 right (360: left).
  std::string_view TypeName() const override { return "Image"; }

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);

  // Sizes the rect to the sprite's native size (anchors collapsed onto anchorMin).
  void SetNativeSize();
  Vec2 NativeSize() const;

  const Texture* mainTexture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }

  void Inspect(Inspector& out) const override;

  float preferredWidth() const override { return NativeSize().x; }
  float preferredHeight() const override { return NativeSize().y; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Rect DrawingRect() const;
  void AddSliced(VertexHelper& vh, Rect r, Rect uv) const;
  void AddFilled(VertexHelper& vh, Rect r, Rect uv) const;

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

// A texture (a render target, say) drawn over the rect with a uv rect (top-left, extent).
class RawImage final : public Graphic {
 public:
  std::string_view TypeName() const override { return "RawImage"; }
  const TexturePtr& texture() const { return texture_; }
  void SetTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
  }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) {
    uvRect_ = uv;
    SetVerticesDirty();
  }
  const Texture* mainTexture() const override { return texture_.get(); }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  TexturePtr texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng::ui
