/*
 * Holds named properties in maps and reduces a material to one or two draw passes. The effect is
 * fixed from the name at creation; Passes then reads the properties afresh on each call, so a
 * changed value shows at the next draw.
 */
#include "engine/render/material.h"

namespace eng {

std::shared_ptr<Material> Material::Create(const std::string& name) {
  MaterialEffect effect = MaterialEffect::Normal;
  // The grey effect needs the exact name, while the others match any part of it, case-sensitively.
  // The first match wins: a name holding both "Fill" and "Additive" becomes FillFlash.
  if (name == "UIGray")
    effect = MaterialEffect::Gray;
  else if (name.find("Fill") != std::string::npos)
    effect = MaterialEffect::FillFlash;
  else if (name.find("Additive") != std::string::npos)
    effect = MaterialEffect::Additive;
  else if (name.find("Reveal") != std::string::npos)
    effect = MaterialEffect::Reveal;
  return std::make_shared<Material>(name, effect);
}

std::shared_ptr<Material> Material::Instance() const {
  // The property maps are copied, so later Set calls on the copy leave the shared material alone;
  // the textures themselves stay shared.
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  return copy;
}

void Material::SetFloat(std::string_view p, float v) {
  // Looking up by view first means a string is built only when the property is new.
  auto it = floats_.find(p);
  if (it != floats_.end())
    it->second = v;
  else
    floats_.emplace(std::string(p), v);
}

float Material::GetFloat(std::string_view p, float fallback) const {
  auto it = floats_.find(p);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view p, Color v) {
  auto it = colors_.find(p);
  if (it != colors_.end())
    it->second = v;
  else
    colors_.emplace(std::string(p), v);
}

Color Material::GetColor(std::string_view p, Color fallback) const {
  auto it = colors_.find(p);
  return it == colors_.end() ? fallback : it->second;
}

void Material::SetTexture(std::string_view p, TexturePtr t) {
  auto it = textures_.find(p);
  if (it != textures_.end())
    it->second = std::move(t);
  else
    textures_.emplace(std::string(p), std::move(t));
}

TexturePtr Material::GetTexture(std::string_view p) const {
  auto it = textures_.find(p);
  return it == textures_.end() ? nullptr : it->second;
}

// Fills only as many entries of out as it returns, but out needs room for two.
int Material::Passes(const Material* m, Color tint, MaterialPass out[2]) {
  out[0] = {TextureVariant::Normal, BlendMode::Alpha, tint};
  if (!m) return 1;
  switch (m->effect_) {
    case MaterialEffect::Normal:
      return 1;
    case MaterialEffect::Gray:
      out[0].variant = TextureVariant::Grey;
      return 1;
    case MaterialEffect::Additive:
      out[0].blend = BlendMode::Additive;
      return 1;
    case MaterialEffect::Reveal: {
      auto it = m->textures_.find("_render_texture");
      if (it == m->textures_.end() || !it->second) return 1;
      // The pass holds a raw pointer owned by the material's map, so use it before that texture is
      // replaced or the material is released. Without a mask the sprite draws normally.
      out[1] = {TextureVariant::Normal, BlendMode::Modulate, Color::White(), it->second.get()};
      return 2;
    }
    case MaterialEffect::FillFlash: {
      float phase = Clamp01(m->GetFloat("_FillPhase", 0));
      if (phase <= 0) return 1;
      Color fill = m->GetColor("_FillColor", Color::White());
      // lerp(texel * tint, fill, phase): the texel darkened by (1 - phase), then the fill added
      // in the texture's shape; both weighted by the texel's alpha through the blend modes.
      float k = 1 - phase;
      // With a white tint, red fill and phase 0.25, this pass gives 0.75 in each channel and the
      // next adds (0.25, 0, 0): a white texel ends as (1, 0.75, 0.75), the same as the lerp.
      out[0].color = {tint.r * k, tint.g * k, tint.b * k, tint.a};
      out[1] = {TextureVariant::Silhouette,
                BlendMode::Additive,
                {fill.r * phase, fill.g * phase, fill.b * phase, tint.a}};
      return 2;
    }
  }
  return 1;
}

}  // namespace eng
