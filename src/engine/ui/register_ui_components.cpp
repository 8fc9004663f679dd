#include "engine/ui/register_ui_components.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_actions.h"

namespace eng {

using nlohmann::json;
using namespace eng::ui;

namespace {

bool ReadAnchor(const json& f, std::string_view key, TextAnchor& out, TemplateContext& ctx) {
  return fields::ReadEnum(f, key, out,
                          {{"UpperLeft", TextAnchor::UpperLeft},
                           {"UpperCenter", TextAnchor::UpperCenter},
                           {"UpperRight", TextAnchor::UpperRight},
                           {"MiddleLeft", TextAnchor::MiddleLeft},
                           {"MiddleCenter", TextAnchor::MiddleCenter},
                           {"MiddleRight", TextAnchor::MiddleRight},
                           {"LowerLeft", TextAnchor::LowerLeft},
                           {"LowerCenter", TextAnchor::LowerCenter},
                           {"LowerRight", TextAnchor::LowerRight}},
                          ctx);
}

// Graphic: color, raycastTarget, material.
void ReadGraphic(Graphic& g, const json& f, TemplateContext& ctx) {
  Color c = g.color();
  fields::Read(f, "color", c, ctx);
  g.SetColor(c);
  fields::Read(f, "raycastTarget", g.raycastTarget, ctx);
  if (auto m = ctx.Asset<Material>(f, "material", "material")) g.SetMaterial(m);
}
const std::vector<std::string_view> kGraphicFields = {"color", "raycastTarget", "material"};

// Selectable: interactable, transition, targetGraphic, normalColor, highlightedColor,
// pressedColor, disabledColor, pressedScale.
void ReadSelectable(Selectable& s, const json& f, TemplateContext& ctx) {
  bool interactable = s.interactable();
  fields::Read(f, "interactable", interactable, ctx);
  s.SetInteractable(interactable);
  fields::ReadEnum(f, "transition", s.transition,
                   {{"None", Selectable::Transition::None},
                    {"ColorTint", Selectable::Transition::ColorTint},
                    {"Scale", Selectable::Transition::Scale}},
                   ctx);
  fields::Read(f, "normalColor", s.colors.normal, ctx);
  fields::Read(f, "highlightedColor", s.colors.highlighted, ctx);
  fields::Read(f, "pressedColor", s.colors.pressed, ctx);
  fields::Read(f, "disabledColor", s.colors.disabled, ctx);
  fields::Read(f, "pressedScale", s.pressedScale, ctx);
  Ref<Selectable> self(&s);
  ctx.ReferenceComponent<Graphic>(f, "targetGraphic", [self](Graphic& g) {
    if (self) self->SetTargetGraphic(&g);
  });
}

bool KnownWith(const json& f, const std::vector<std::string_view>& a, std::initializer_list<std::string_view> b,
               TemplateContext& ctx) {
  std::vector<std::string_view> all(a);
  all.insert(all.end(), b.begin(), b.end());
  bool ok = true;
  for (auto it = f.begin(); it != f.end(); ++it) {
    if (it.key() == "type") continue;
    if (std::find(all.begin(), all.end(), it.key()) == all.end()) {
      ctx.Error("unknown field '" + it.key() + "'");
      ok = false;
    }
  }
  return ok;
}
const std::vector<std::string_view> kSelectableFields = {
    "interactable", "transition", "targetGraphic", "normalColor", "highlightedColor",
    "pressedColor", "disabledColor", "pressedScale"};

// Padding as [left, right, top, bottom] or {"left", "right", "top", "bottom"}.
void ReadPadding(const json& f, Padding& p, TemplateContext& ctx) {
  auto it = f.find("padding");
  if (it == f.end()) return;
  if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
    p = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    return;
  }
  if (it->is_object()) {
    fields::Read(*it, "left", p.left, ctx);
    fields::Read(*it, "right", p.right, ctx);
    fields::Read(*it, "top", p.top, ctx);
    fields::Read(*it, "bottom", p.bottom, ctx);
    return;
  }
  fields::ReportWrongType("padding", "[left, right, top, bottom]", *it, ctx);
}

void ReadRowGroup(HorizontalOrVerticalLayoutGroup& g, const json& f, TemplateContext& ctx) {
  fields::OnlyKnown(f,
                    {"padding", "spacing", "childAlignment", "childControlWidth", "childControlHeight",
                     "childForceExpandWidth", "childForceExpandHeight"},
                    ctx);
  ReadPadding(f, g.padding, ctx);
  fields::Read(f, "spacing", g.spacing, ctx);
  ReadAnchor(f, "childAlignment", g.childAlignment, ctx);
  fields::Read(f, "childControlWidth", g.childControlWidth, ctx);
  fields::Read(f, "childControlHeight", g.childControlHeight, ctx);
  fields::Read(f, "childForceExpandWidth", g.childForceExpandWidth, ctx);
  fields::Read(f, "childForceExpandHeight", g.childForceExpandHeight, ctx);
}

// "onClick": [{"target": node path, "component": type name, "method": registered name}, ...]
void ReadClickBindings(Button& button, const json& f, TemplateContext& ctx) {
  auto it = f.find("onClick");
  if (it == f.end()) return;
  if (!it->is_array()) {
    fields::ReportWrongType("onClick", "a list of bindings", *it, ctx);
    return;
  }
  for (const json& binding : *it) {
    if (!binding.is_object()) {
      fields::ReportWrongType("onClick", "a list of bindings", binding, ctx);
      continue;
    }
    std::string type, method;
    fields::Read(binding, "component", type, ctx);
    fields::Read(binding, "method", method, ctx);
    const UiAction* action = UiActions::Find(type, method);
    if (!action) {
      ctx.Error("field 'onClick': no action '" + method + "' of component '" + type + "'");
      continue;
    }
    if (!binding.contains("target")) {
      ctx.Error("field 'onClick': a binding without 'target'");
      continue;
    }
    Ref<Button> self(&button);
    UiAction call = *action;
    ctx.ReferenceNode(binding, "target", [self, type, call, &ctx](GameObject& target) {
      Component* found = nullptr;
      for (auto& c : target.components())
        if (!c->IsDestroyed() && c->TypeName() == type) found = c.get();
      if (!found) {
        ctx.Error("field 'onClick': node '" + target.name() + "' has no component '" + type + "'");
        return;
      }
      Ref<Component> receiver(found);
      if (self) self->onClick.AddPersistentListener([receiver, call] {
        if (Component* r = receiver.Get()) call(*r);
      });
    });
  }
}

template <class T>
void RegisterPlain(const char* name) {
  ComponentRegistry::Register(name, [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {}, ctx);
    RectTransform::Of(o);
    return o.AddComponent<T>();
  });
}

}  // namespace

void RegisterUiComponents() {
  // RectTransform: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.
  ComponentRegistry::Register("RectTransform", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}, ctx);
    RectTransform& rt = RectTransform::Of(o);
    Vec2 amin = rt.anchorMin(), amax = rt.anchorMax(), pivot = rt.pivot(), pos = rt.anchoredPosition(),
         size = rt.sizeDelta();
    fields::Read(f, "anchorMin", amin, ctx);
    fields::Read(f, "anchorMax", amax, ctx);
    fields::Read(f, "pivot", pivot, ctx);
    fields::Read(f, "anchoredPosition", pos, ctx);
    fields::Read(f, "sizeDelta", size, ctx);
    rt.SetAnchors(amin, amax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return &rt;
  });

  // Canvas: renderMode, sortingOrder, overrideSorting, camera (node with a Camera).
  ComponentRegistry::Register("Canvas", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"renderMode", "sortingOrder", "overrideSorting", "camera"}, ctx);
    RectTransform::Of(o);
    auto* c = o.AddComponent<Canvas>();
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    fields::ReadEnum(f, "renderMode", mode,
                     {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                      {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                      {"WorldSpace", RenderMode::WorldSpace}},
                     ctx);
    c->SetRenderMode(mode);
    int order = 0;
    bool override = false;
    fields::Read(f, "sortingOrder", order, ctx);
    fields::Read(f, "overrideSorting", override, ctx);
    c->SetSortingOrder(order);
    c->SetOverrideSorting(override);
    Ref<Canvas> self(c);
    ctx.ReferenceComponent<Camera>(f, "camera", [self](Camera& cam) {
      if (self) self->SetWorldCamera(&cam);
    });
    return c;
  });

  // CanvasScaler: uiScaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight, scaleFactor.
  ComponentRegistry::Register("CanvasScaler", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"uiScaleMode", "referenceResolution", "screenMatchMode", "matchWidthOrHeight", "scaleFactor"},
                      ctx);
    auto* s = o.AddComponent<CanvasScaler>();
    fields::ReadEnum(f, "uiScaleMode", s->uiScaleMode,
                     {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                      {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}},
                     ctx);
    fields::Read(f, "referenceResolution", s->referenceResolution, ctx);
    fields::ReadEnum(f, "screenMatchMode", s->screenMatchMode,
                     {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                      {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                      {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}},
                     ctx);
    fields::Read(f, "matchWidthOrHeight", s->matchWidthOrHeight, ctx);
    fields::Read(f, "scaleFactor", s->scaleFactor, ctx);
    return s;
  });

  // CanvasGroup: alpha, interactable, blocksRaycasts, ignoreParentGroups.
  ComponentRegistry::Register("CanvasGroup", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"}, ctx);
    auto* g = o.AddComponent<CanvasGroup>();
    fields::Read(f, "alpha", g->alpha, ctx);
    fields::Read(f, "interactable", g->interactable, ctx);
    fields::Read(f, "blocksRaycasts", g->blocksRaycasts, ctx);
    fields::Read(f, "ignoreParentGroups", g->ignoreParentGroups, ctx);
    return g;
  });

  RegisterPlain<GraphicRaycaster>("GraphicRaycaster");
  RegisterPlain<RectMask2D>("RectMask2D");

  // Image: the Graphic fields, sprite, imageType, fillMethod, fillOrigin, fillClockwise,
  // fillAmount, preserveAspect, setNativeSize.
  ComponentRegistry::Register("Image", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    KnownWith(f, kGraphicFields,
              {"sprite", "imageType", "fillMethod", "fillOrigin", "fillClockwise", "fillAmount", "preserveAspect",
               "setNativeSize"},
              ctx);
    RectTransform::Of(o);
    auto* img = o.AddComponent<Image>();
    ReadGraphic(*img, f, ctx);
    img->SetSprite(ctx.Asset<Sprite>(f, "sprite", "sprite"));
    Image::Type type = img->type();
    fields::ReadEnum(f, "imageType", type,
                     {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}},
                     ctx);
    img->SetType(type);
    Image::FillMethod method = img->fillMethod();
    fields::ReadEnum(f, "fillMethod", method,
                     {{"Horizontal", Image::FillMethod::Horizontal},
                      {"Vertical", Image::FillMethod::Vertical},
                      {"Radial90", Image::FillMethod::Radial90},
                      {"Radial180", Image::FillMethod::Radial180},
                      {"Radial360", Image::FillMethod::Radial360}},
                     ctx);
    img->SetFillMethod(method);
    int origin = img->fillOrigin();
    bool cw = img->fillClockwise(), aspect = img->preserveAspect(), native = false;
    float amount = img->fillAmount();
    fields::Read(f, "fillOrigin", origin, ctx);
    fields::Read(f, "fillClockwise", cw, ctx);
    fields::Read(f, "fillAmount", amount, ctx);
    fields::Read(f, "preserveAspect", aspect, ctx);
    fields::Read(f, "setNativeSize", native, ctx);
    img->SetFillOrigin(origin);
    img->SetFillClockwise(cw);
    img->SetFillAmount(amount);
    img->SetPreserveAspect(aspect);
    if (native) img->SetNativeSize();
    return img;
  });

  // RawImage: the Graphic fields, texture, uvRect [x, y, w, h] (top-left origin).
  ComponentRegistry::Register("RawImage", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    KnownWith(f, kGraphicFields, {"texture", "uvRect"}, ctx);
    RectTransform::Of(o);
    auto* img = o.AddComponent<RawImage>();
    ReadGraphic(*img, f, ctx);
    img->SetTexture(ctx.Asset<Texture>(f, "texture", "texture"));
    if (auto it = f.find("uvRect"); it != f.end()) {
      if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); }))
        img->SetUvRect({(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()});
      else
        fields::ReportWrongType("uvRect", "[x, y, w, h]", *it, ctx);
    }
    return img;
  });

  // Text: the Graphic fields, text, font, fontSize, alignment, wrap, lineSpacing, bold,
  // richText, outlineWidth, outlineColor.
  ComponentRegistry::Register("Text", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    KnownWith(f, kGraphicFields,
              {"text", "font", "fontSize", "alignment", "wrap", "lineSpacing", "bold", "richText", "outlineWidth",
               "outlineColor"},
              ctx);
    RectTransform::Of(o);
    auto* t = o.AddComponent<Text>();
    ReadGraphic(*t, f, ctx);
    std::string text;
    fields::Read(f, "text", text, ctx);
    t->SetText(std::move(text));
    t->SetFont(ctx.Asset<Font>(f, "font", "font"));
    int size = t->fontSize();
    fields::Read(f, "fontSize", size, ctx);
    t->SetFontSize(size);
    TextAnchor a = t->alignment();
    ReadAnchor(f, "alignment", a, ctx);
    t->SetAlignment(a);
    bool wrap = t->wrap(), bold = t->bold(), rich = t->richText();
    float spacing = t->lineSpacing(), outline = t->outlineWidth();
    Color outlineColor = t->outlineColor();
    fields::Read(f, "wrap", wrap, ctx);
    fields::Read(f, "bold", bold, ctx);
    fields::Read(f, "richText", rich, ctx);
    fields::Read(f, "lineSpacing", spacing, ctx);
    fields::Read(f, "outlineWidth", outline, ctx);
    fields::Read(f, "outlineColor", outlineColor, ctx);
    t->SetWrap(wrap);
    t->SetBold(bold);
    t->SetRichText(rich);
    t->SetLineSpacing(spacing);
    t->SetOutline(outline, outlineColor);
    return t;
  });

  // Button: the Selectable fields, onClick (bindings to registered UiActions).
  ComponentRegistry::Register("Button", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    KnownWith(f, kSelectableFields, {"onClick"}, ctx);
    RectTransform::Of(o);
    auto* b = o.AddComponent<Button>();
    ReadSelectable(*b, f, ctx);
    ReadClickBindings(*b, f, ctx);
    return b;
  });

  // Toggle: the Selectable fields, isOn, group (node with a ToggleGroup), graphic (node with a
  // Graphic, shown while on).
  ComponentRegistry::Register("Toggle", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    KnownWith(f, kSelectableFields, {"isOn", "group", "graphic"}, ctx);
    RectTransform::Of(o);
    auto* t = o.AddComponent<Toggle>();
    ReadSelectable(*t, f, ctx);
    bool on = false;
    fields::Read(f, "isOn", on, ctx);
    t->SetIsOnWithoutNotify(on);
    Ref<Toggle> self(t);
    ctx.ReferenceComponent<ToggleGroup>(f, "group", [self](ToggleGroup& g) {
      if (self) self->SetGroup(&g);
    });
    ctx.ReferenceComponent<Graphic>(f, "graphic", [self](Graphic& g) {
      if (self) self->SetGraphic(&g);
    });
    return t;
  });

  // ToggleGroup: allowSwitchOff.
  ComponentRegistry::Register("ToggleGroup", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"allowSwitchOff"}, ctx);
    auto* g = o.AddComponent<ToggleGroup>();
    fields::Read(f, "allowSwitchOff", g->allowSwitchOff, ctx);
    return g;
  });

  // Slider: the Selectable fields, minValue, maxValue, wholeNumbers, value, direction,
  // fillRect and handleRect (nodes).
  ComponentRegistry::Register("Slider", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    KnownWith(f, kSelectableFields,
              {"minValue", "maxValue", "wholeNumbers", "value", "direction", "fillRect", "handleRect"}, ctx);
    RectTransform::Of(o);
    auto* s = o.AddComponent<Slider>();
    ReadSelectable(*s, f, ctx);
    float lo = s->minValue(), hi = s->maxValue(), v = s->value();
    bool whole = s->wholeNumbers();
    Slider::Direction d = s->direction();
    fields::Read(f, "minValue", lo, ctx);
    fields::Read(f, "maxValue", hi, ctx);
    fields::Read(f, "wholeNumbers", whole, ctx);
    fields::Read(f, "value", v, ctx);
    fields::ReadEnum(f, "direction", d,
                     {{"LeftToRight", Slider::Direction::LeftToRight},
                      {"RightToLeft", Slider::Direction::RightToLeft},
                      {"BottomToTop", Slider::Direction::BottomToTop},
                      {"TopToBottom", Slider::Direction::TopToBottom}},
                     ctx);
    s->SetRange(lo, hi);
    s->SetWholeNumbers(whole);
    s->SetDirection(d);
    s->SetValueWithoutNotify(v);
    Ref<Slider> self(s);
    ctx.ReferenceNode(f, "fillRect", [self](GameObject& n) {
      if (self) self->SetFillRect(&RectTransform::Of(n));
    });
    ctx.ReferenceNode(f, "handleRect", [self](GameObject& n) {
      if (self) self->SetHandleRect(&RectTransform::Of(n));
    });
    return s;
  });

  // ScrollRect: content, viewport (nodes), horizontal, vertical, movementType, elasticity,
  // inertia, decelerationRate.
  ComponentRegistry::Register("ScrollRect", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"content", "viewport", "horizontal", "vertical", "movementType", "elasticity", "inertia",
                          "decelerationRate"},
                      ctx);
    RectTransform::Of(o);
    auto* s = o.AddComponent<ScrollRect>();
    fields::Read(f, "horizontal", s->horizontal, ctx);
    fields::Read(f, "vertical", s->vertical, ctx);
    fields::ReadEnum(f, "movementType", s->movementType,
                     {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                      {"Elastic", ScrollRect::MovementType::Elastic},
                      {"Clamped", ScrollRect::MovementType::Clamped}},
                     ctx);
    fields::Read(f, "elasticity", s->elasticity, ctx);
    fields::Read(f, "inertia", s->inertia, ctx);
    fields::Read(f, "decelerationRate", s->decelerationRate, ctx);
    Ref<ScrollRect> self(s);
    ctx.ReferenceNode(f, "content", [self](GameObject& n) {
      if (self) self->SetContent(&RectTransform::Of(n));
    });
    ctx.ReferenceNode(f, "viewport", [self](GameObject& n) {
      if (self) self->SetViewport(&RectTransform::Of(n));
    });
    return s;
  });

  ComponentRegistry::Register("VerticalLayoutGroup", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    RectTransform::Of(o);
    auto* g = o.AddComponent<VerticalLayoutGroup>();
    ReadRowGroup(*g, f, ctx);
    return g;
  });
  ComponentRegistry::Register("HorizontalLayoutGroup", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    RectTransform::Of(o);
    auto* g = o.AddComponent<HorizontalLayoutGroup>();
    ReadRowGroup(*g, f, ctx);
    return g;
  });

  // GridLayoutGroup: padding, childAlignment, cellSize, spacing, startCorner, startAxis,
  // constraint, constraintCount.
  ComponentRegistry::Register("GridLayoutGroup", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"padding", "childAlignment", "cellSize", "spacing", "startCorner", "startAxis", "constraint",
                          "constraintCount"},
                      ctx);
    RectTransform::Of(o);
    auto* g = o.AddComponent<GridLayoutGroup>();
    ReadPadding(f, g->padding, ctx);
    ReadAnchor(f, "childAlignment", g->childAlignment, ctx);
    fields::Read(f, "cellSize", g->cellSize, ctx);
    fields::Read(f, "spacing", g->spacing, ctx);
    using G = GridLayoutGroup;
    fields::ReadEnum(f, "startCorner", g->startCorner,
                     {{"UpperLeft", G::Corner::UpperLeft},
                      {"UpperRight", G::Corner::UpperRight},
                      {"LowerLeft", G::Corner::LowerLeft},
                      {"LowerRight", G::Corner::LowerRight}},
                     ctx);
    fields::ReadEnum(f, "startAxis", g->startAxis,
                     {{"Horizontal", G::StartAxis::Horizontal}, {"Vertical", G::StartAxis::Vertical}}, ctx);
    fields::ReadEnum(f, "constraint", g->constraint,
                     {{"Flexible", G::Constraint::Flexible},
                      {"FixedColumnCount", G::Constraint::FixedColumnCount},
                      {"FixedRowCount", G::Constraint::FixedRowCount}},
                     ctx);
    fields::Read(f, "constraintCount", g->constraintCount, ctx);
    return g;
  });

  // ContentSizeFitter: horizontalFit, verticalFit.
  ComponentRegistry::Register("ContentSizeFitter", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"horizontalFit", "verticalFit"}, ctx);
    RectTransform::Of(o);
    auto* c = o.AddComponent<ContentSizeFitter>();
    using M = ContentSizeFitter::FitMode;
    std::initializer_list<std::pair<std::string_view, M>> modes = {
        {"Unconstrained", M::Unconstrained}, {"MinSize", M::MinSize}, {"PreferredSize", M::PreferredSize}};
    fields::ReadEnum(f, "horizontalFit", c->horizontalFit, modes, ctx);
    fields::ReadEnum(f, "verticalFit", c->verticalFit, modes, ctx);
    return c;
  });

  // LayoutElement: ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
  // flexibleWidth, flexibleHeight, layoutPriority (unset sizes: -1).
  ComponentRegistry::Register("LayoutElement", [](GameObject& o, const json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
                          "flexibleHeight", "layoutPriority"},
                      ctx);
    RectTransform::Of(o);
    auto* e = o.AddComponent<LayoutElement>();
    fields::Read(f, "ignoreLayout", e->ignore, ctx);
    fields::Read(f, "minWidth", e->minW, ctx);
    fields::Read(f, "minHeight", e->minH, ctx);
    fields::Read(f, "preferredWidth", e->preferredW, ctx);
    fields::Read(f, "preferredHeight", e->preferredH, ctx);
    fields::Read(f, "flexibleWidth", e->flexibleW, ctx);
    fields::Read(f, "flexibleHeight", e->flexibleH, ctx);
    fields::Read(f, "layoutPriority", e->priority, ctx);
    return e;
  });
}

}  // namespace eng
