#pragma once
// Materials without shaders: a name, an effect, and float, colour and texture properties. The
// named effects are turned into draw passes (texture variant, blend mode, colour) that every
// renderer can do, the software one included:
//   "UIGray"              greyscale (Grey variant, colour modulated)
//   FillFlash             "_FillColor" mixed in by "_FillPhase" 0..1 (normal pass darkened by
//                         1 - phase, then an additive silhouette pass of colour x phase)
//   Additive              additive blending
//   Reveal                the texture "_render_texture" (a mask, e.g. painted through a render
//                         target) laid over the whole quad by modulation: where the mask is white
//                         the sprite shows as drawn, where it is dark the sprite is darkened
// Materials are shared by default; Instance() gives the " (Instance)" copy a renderer owns.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

enum class MaterialEffect { Normal, Gray, FillFlash, Additive, Reveal };

struct MaterialPass {
  TextureVariant variant = TextureVariant::Normal;
  BlendMode blend = BlendMode::Alpha;
  Color color = Color::White();
  const Texture* texture = nullptr;  // draws this texture over the whole quad instead (uv 0..1)
};

class Material {
 public:
  Material(std::string name, MaterialEffect effect) : name_(std::move(name)), effect_(effect) {}
  // A material by its asset name: "UIGray" is the grey effect; names holding "Fill" the fill flash,
  // "Additive" additive blending, "Reveal" the mask reveal; any other name draws normally.
  static std::shared_ptr<Material> Create(const std::string& name);

  const std::string& name() const { return name_; }
  MaterialEffect effect() const { return effect_; }
  std::shared_ptr<Material> Instance() const;

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0) const;
  bool HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property, Color fallback = Color::White()) const;
  void SetTexture(std::string_view property, TexturePtr texture);
  TexturePtr GetTexture(std::string_view property) const;

  // The passes that draw a thing of colour tint with this material (1 or 2). A null material
  // draws one normal alpha-blended pass.
  static int Passes(const Material* material, Color tint, MaterialPass out[2]);

 private:
  std::string name_;
  MaterialEffect effect_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
