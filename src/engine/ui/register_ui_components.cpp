/*
 * Lets JSON templates build UI objects: it registers one factory per UI component type, keyed by
 * the type name, and each factory adds the component to a GameObject, fills it from a FieldReader
 * and returns it. Plain public fields are read in place, while values behind setters go through a
 * local that is read first and then applied. Links to other nodes are handed to the reader as
 * callbacks, which hold their component through a Ref and test it before use. The helpers above
 * the registration function read the fields that several types share, and the name tables
 * translate template strings to enum values.
 */
#include "engine/ui/register_ui_components.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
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

// Shared by the Text alignment and by childAlignment of the row, column and grid layout groups, so
// a changed spelling here changes what all of them accept in templates.
constexpr auto kAnchorNames = MakeEnumNames<TextAnchor>({{TextAnchor::UpperLeft, "UpperLeft"},
                                                         {TextAnchor::UpperCenter, "UpperCenter"},
                                                         {TextAnchor::UpperRight, "UpperRight"},
                                                         {TextAnchor::MiddleLeft, "MiddleLeft"},
                                                         {TextAnchor::MiddleCenter, "MiddleCenter"},
                                                         {TextAnchor::MiddleRight, "MiddleRight"},
                                                         {TextAnchor::LowerLeft, "LowerLeft"},
                                                         {TextAnchor::LowerCenter, "LowerCenter"},
                                                         {TextAnchor::LowerRight, "LowerRight"}});
// Used by ReadSelectable, so Button, Toggle and Slider take the same transition names.
constexpr auto kTransitionNames =
    MakeEnumNames<Selectable::Transition>({{Selectable::Transition::None, "None"},
                                           {Selectable::Transition::ColorTint, "ColorTint"},
                                           {Selectable::Transition::Scale, "Scale"}});
constexpr auto kRenderModeNames =
    MakeEnumNames<RenderMode>({{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                               {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                               {RenderMode::WorldSpace, "WorldSpace"}});
constexpr auto kScaleModeNames = MakeEnumNames<CanvasScaler::ScaleMode>(
    {{CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
     {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}});
constexpr auto kScreenMatchModeNames = MakeEnumNames<CanvasScaler::ScreenMatchMode>(
    {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
     {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
     {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}});
constexpr auto kImageTypeNames = MakeEnumNames<Image::Type>({{Image::Type::Simple, "Simple"},
                                                             {Image::Type::Sliced, "Sliced"},
                                                             {Image::Type::Filled, "Filled"}});
constexpr auto kFillMethodNames =
    MakeEnumNames<Image::FillMethod>({{Image::FillMethod::Horizontal, "Horizontal"},
                                      {Image::FillMethod::Vertical, "Vertical"},
                                      {Image::FillMethod::Radial90, "Radial90"},
                                      {Image::FillMethod::Radial180, "Radial180"},
                                      {Image::FillMethod::Radial360, "Radial360"}});
constexpr auto kSliderDirectionNames =
    MakeEnumNames<Slider::Direction>({{Slider::Direction::LeftToRight, "LeftToRight"},
                                      {Slider::Direction::RightToLeft, "RightToLeft"},
                                      {Slider::Direction::BottomToTop, "BottomToTop"},
                                      {Slider::Direction::TopToBottom, "TopToBottom"}});
// The choice decides how ScrollRect treats content beyond the edge: Unrestricted gives no
// correction at all, Elastic lets it stretch and springs it back, Clamped stops it at the edge.
constexpr auto kMovementTypeNames = MakeEnumNames<ScrollRect::MovementType>(
    {{ScrollRect::MovementType::Unrestricted, "Unrestricted"},
     {ScrollRect::MovementType::Elastic, "Elastic"},
     {ScrollRect::MovementType::Clamped, "Clamped"}});
constexpr auto kCornerNames =
    MakeEnumNames<GridLayoutGroup::Corner>({{GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
                                            {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
                                            {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
                                            {GridLayoutGroup::Corner::LowerRight, "LowerRight"}});
// These names are for the grid's own StartAxis enum, which is a separate type from eng::ui::Axis
// although the enumerators are spelled alike.
constexpr auto kStartAxisNames = MakeEnumNames<GridLayoutGroup::StartAxis>(
    {{GridLayoutGroup::StartAxis::Horizontal, "Horizontal"},
     {GridLayoutGroup::StartAxis::Vertical, "Vertical"}});
constexpr auto kConstraintNames = MakeEnumNames<GridLayoutGroup::Constraint>(
    {{GridLayoutGroup::Constraint::Flexible, "Flexible"},
     {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
     {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}});
constexpr auto kFitModeNames = MakeEnumNames<ContentSizeFitter::FitMode>(
    {{ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
     {ContentSizeFitter::FitMode::MinSize, "MinSize"},
     {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}});

// The Graphic's fields, shared by Image, RawImage and Text.
void ReadGraphic(Graphic& g, FieldReader& read) {
  // The local starts from the graphic's current color, so a value the reader does not set is
  // written back unchanged. The factories below use the same read-then-set pattern for other
  // values behind setters.
  Color c = g.color();
  read("color", c);
  g.SetColor(c);
  read("raycastTarget", g.raycastTarget);
  // The setter runs only when an asset came back; otherwise the graphic keeps the material it
  // already has.
  if (auto m = read.Asset<Material>("material", "material")) g.SetMaterial(m);
}

// The Selectable's fields, shared by Button, Toggle and Slider.
void ReadSelectable(Selectable& s, FieldReader& read) {
  bool interactable = s.interactable();
  read("interactable", interactable);
  s.SetInteractable(interactable);
  read.Enum("transition", s.transition, kTransitionNames);
  read("normalColor", s.colors.normal);
  read("highlightedColor", s.colors.highlighted);
  read("pressedColor", s.colors.pressed);
  read("disabledColor", s.colors.disabled);
  read("pressedScale", s.pressedScale);
  // The callback captures a Ref instead of the reference s, because the selectable may be gone by
  // the time the target graphic is resolved; the test then skips the assignment.
  Ref<Selectable> self(&s);
  read.ReferenceComponent<Graphic>("targetGraphic", [self](Graphic& g) {
    if (self) self->SetTargetGraphic(&g);
  });
}

// True only for an array of exactly size elements that are all numbers. Callers rely on this
// before they index the array and call get<float>, which throws on a string. With size 4, [4, 4,
// 8] and [4, 4, 8, "2"] both fail.
bool IsNumberArray(const json& value, size_t size) {
  return value.is_array() && value.size() == size &&
         std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
}

// Padding as [left, right, top, bottom] or {"left", "right", "top", "bottom"}.
void ReadPadding(FieldReader& read, Padding& p) {
  // Without the key the padding keeps the values the component was created with.
  const json* value = read.Find("padding");
  if (!value) return;
  // The array form sets all four sides at once: [10, 20, 5, 0] gives left 10, right 20, top 5 and
  // bottom 0.
  if (IsNumberArray(*value, 4)) {
    p = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
         (*value)[3].get<float>()};
    return;
  }
  // The object form reads each side by its own key straight into p, so {"left": 8} is meant to
  // change one side and leave the other three. The nested reader shares the outer context, so both
  // report to the same place.
  if (value->is_object()) {
    FieldReader side(*value, read.context());
    side("left", p.left);
    side("right", p.right);
    side("top", p.top);
    side("bottom", p.bottom);
    return;
  }
  // Any other shape ends here, including an array of the wrong length or with a non-number in it,
  // and p stays untouched.
  read.ReportWrongType("padding", "[left, right, top, bottom]", *value);
}

// Takes the common base class, so the vertical and horizontal groups share one set of keys. The
// grid is not derived through this path and reads its padding and alignment itself.
void ReadRowGroup(HorizontalOrVerticalLayoutGroup& g, FieldReader& read) {
  ReadPadding(read, g.padding);
  read("spacing", g.spacing);
  read.Enum("childAlignment", g.childAlignment, kAnchorNames);
  read("childControlWidth", g.childControlWidth);
  read("childControlHeight", g.childControlHeight);
  read("childForceExpandWidth", g.childForceExpandWidth);
  read("childForceExpandHeight", g.childForceExpandHeight);
}

// "onClick": [{"target": node path, "component": type name, "method": registered name}, ...]
void ReadClickBindings(Button& button, FieldReader& read) {
  // A button without the key simply gets no listeners from the template; that is not reported as
  // an error.
  const json* list = read.Find("onClick");
  if (!list) return;
  TemplateContext& ctx = read.context();
  if (!list->is_array()) {
    read.ReportWrongType("onClick", "a list of bindings", *list);
    return;
  }
  // Each binding is handled on its own: a bad one is reported and skipped, and the ones after it
  // are still bound.
  for (const json& binding : *list) {
    if (!binding.is_object()) {
      read.ReportWrongType("onClick", "a list of bindings", binding);
      continue;
    }
    std::string type, method;
    fields::Read(binding, "component", type, ctx);
    fields::Read(binding, "method", method, ctx);
    // The action is looked up by component type and method together, before the target node is
    // considered, so an unknown pair is reported without resolving any node.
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
    // The action is copied out of the registry's pointer, so the listener carries its own callable
    // and does not depend on where the registry keeps its entry.
    UiAction call = *action;
    // The callback runs with the resolved node and does the second half of the binding. It
    // captures ctx by reference for error reports, so the context has to be alive whenever this
    // callback is called.
    ctx.ReferenceNode(binding, "target", [self, type, call, &ctx](GameObject& target) {
      // Takes the first component on the target that is not destroyed and whose TypeName equals
      // the template's string exactly. If a node carries two components of that type, the first
      // one in its list receives the click.
      Component* found = nullptr;
      for (auto& c : target.components())
        if (!c->IsDestroyed() && c->TypeName() == type) found = c.get();
      if (!found) {
        ctx.Error("field 'onClick': node '" + target.name() + "' has no component '" + type + "'");
        return;
      }
      // The receiver is held through a Ref, since the listener lives on in the button and may
      // outlast the component it calls.
      Ref<Component> receiver(found);
      if (self)
        self->onClick.AddPersistentListener([receiver, call] {
          // A click after the receiver has been destroyed does nothing.
          if (Component* r = receiver.Get()) call(*r);
        });
    });
  }
}

// A UI component without fields of its own.
template <class T>
void RegisterPlain(const char* name) {
  // The reader parameter is unnamed because nothing is read from it. T is fixed at compile time
  // inside the lambda, while name is only the registry key, so the two have to be kept matching by
  // the caller.
  ComponentRegistry::Register(name, [](GameObject& o, FieldReader&) -> Component* {
    RectTransform::Of(o);
    return o.AddComponent<T>();
  });
}

}  // namespace

// Has to run before a template that names one of these types is built. Most factories call
// RectTransform::Of first, which returns the existing rect transform or adds one, so the order of
// components in a template does not lead to a second one. CanvasScaler, CanvasGroup and
// ToggleGroup skip that call and add only themselves.
void RegisterUiComponents() {
  ComponentRegistry::Register("RectTransform", [](GameObject& o, FieldReader& read) -> Component* {
    // Of is used instead of AddComponent because another UI component may already have given the
    // object its rect transform; the fields then go to that one.
    RectTransform& rt = RectTransform::Of(o);
    Vec2 amin = rt.anchorMin(), amax = rt.anchorMax(), pivot = rt.pivot(),
         pos = rt.anchoredPosition(), size = rt.sizeDelta();
    read("anchorMin", amin);
    read("anchorMax", amax);
    read("pivot", pivot);
    read("anchoredPosition", pos);
    read("sizeDelta", size);
    // The anchored position is measured from the anchor reference point, so it is written last,
    // once the anchors, pivot and size are those of the template.
    rt.SetAnchors(amin, amax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return &rt;
  });

  // camera: a node with a Camera.
  ComponentRegistry::Register("Canvas", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* c = o.AddComponent<Canvas>();
    // Mode, order and override start from fixed defaults here, not from the new canvas. A template
    // without these keys therefore sets ScreenSpaceOverlay, order 0 and no override explicitly.
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    read.Enum("renderMode", mode, kRenderModeNames);
    c->SetRenderMode(mode);
    int order = 0;
    bool override = false;
    read("sortingOrder", order);
    read("overrideSorting", override);
    c->SetSortingOrder(order);
    c->SetOverrideSorting(override);
    Ref<Canvas> self(c);
    // The camera sits on another node, so it is assigned from a callback; until that runs the
    // canvas has its render mode but no camera from the template.
    read.ReferenceComponent<Camera>("camera", [self](Camera& cam) {
      if (self) self->SetWorldCamera(&cam);
    });
    return c;
  });

  // Adds no rect transform of its own. All fields are public and read in place, so a new scaler's
  // defaults stand wherever the reader sets nothing.
  ComponentRegistry::Register("CanvasScaler", [](GameObject& o, FieldReader& read) -> Component* {
    auto* s = o.AddComponent<CanvasScaler>();
    read.Enum("uiScaleMode", s->uiScaleMode, kScaleModeNames);
    read("referenceResolution", s->referenceResolution);
    read.Enum("screenMatchMode", s->screenMatchMode, kScreenMatchModeNames);
    read("matchWidthOrHeight", s->matchWidthOrHeight);
    read("scaleFactor", s->scaleFactor);
    return s;
  });

  // Like the scaler, this needs no rect transform, so it can be put on a node that only groups
  // others.
  ComponentRegistry::Register("CanvasGroup", [](GameObject& o, FieldReader& read) -> Component* {
    auto* g = o.AddComponent<CanvasGroup>();
    read("alpha", g->alpha);
    read("interactable", g->interactable);
    read("blocksRaycasts", g->blocksRaycasts);
    read("ignoreParentGroups", g->ignoreParentGroups);
    return g;
  });

  // For these two the presence of the component is the whole setting; any further keys in their
  // template entry are not read here.
  RegisterPlain<GraphicRaycaster>("GraphicRaycaster");
  RegisterPlain<RectMask2D>("RectMask2D");

  // The Graphic's fields too.
  ComponentRegistry::Register("Image", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* img = o.AddComponent<Image>();
    ReadGraphic(*img, read);
    // Unlike the material in ReadGraphic, the result is passed on without a test, so the setter
    // also runs when no sprite came back.
    img->SetSprite(read.Asset<Sprite>("sprite", "sprite"));
    Image::Type type = img->type();
    read.Enum("imageType", type, kImageTypeNames);
    img->SetType(type);
    Image::FillMethod method = img->fillMethod();
    read.Enum("fillMethod", method, kFillMethodNames);
    img->SetFillMethod(method);
    int origin = img->fillOrigin();
    // native is a one-time request and not a stored property, so it starts as false instead of
    // being taken from the image.
    bool cw = img->fillClockwise(), aspect = img->preserveAspect(), native = false;
    float amount = img->fillAmount();
    read("fillOrigin", origin);
    read("fillClockwise", cw);
    read("fillAmount", amount);
    read("preserveAspect", aspect);
    read("setNativeSize", native);
    img->SetFillOrigin(origin);
    img->SetFillClockwise(cw);
    img->SetFillAmount(amount);
    img->SetPreserveAspect(aspect);
    // Comes last because the native size depends on the sprite, which has to be set by then.
    if (native) img->SetNativeSize();
    return img;
  });

  // The Graphic's fields too; uvRect [x, y, w, h] with a top-left origin.
  ComponentRegistry::Register("RawImage", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* img = o.AddComponent<RawImage>();
    ReadGraphic(*img, read);
    img->SetTexture(read.Asset<Texture>("texture", "texture"));
    // Read by hand because the four numbers must be checked as one value. With the top-left
    // origin, [0.5, 0, 0.5, 0.5] selects the upper right quarter of the texture. A wrong shape is
    // reported and the current rect stays.
    if (const json* uv = read.Find("uvRect")) {
      if (IsNumberArray(*uv, 4))
        img->SetUvRect({(*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(),
                        (*uv)[3].get<float>()});
      else
        read.ReportWrongType("uvRect", "[x, y, w, h]", *uv);
    }
    return img;
  });

  // The Graphic's fields too.
  ComponentRegistry::Register("Text", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* t = o.AddComponent<Text>();
    ReadGraphic(*t, read);
    // Starts empty and is always applied, so a template without this key gives the component an
    // empty text.
    std::string text;
    read("text", text);
    t->SetText(std::move(text));
    t->SetFont(read.Asset<Font>("font", "font"));
    int size = t->fontSize();
    read("fontSize", size);
    t->SetFontSize(size);
    TextAnchor a = t->alignment();
    read.Enum("alignment", a, kAnchorNames);
    t->SetAlignment(a);
    bool wrap = t->wrap(), bold = t->bold(), rich = t->richText();
    float spacing = t->lineSpacing(), outline = t->outlineWidth();
    Color outlineColor = t->outlineColor();
    read("wrap", wrap);
    read("bold", bold);
    read("richText", rich);
    read("lineSpacing", spacing);
    read("outlineWidth", outline);
    read("outlineColor", outlineColor);
    t->SetWrap(wrap);
    t->SetBold(bold);
    t->SetRichText(rich);
    t->SetLineSpacing(spacing);
    // Width and color share one setter, so both are read before it is called; giving only one of
    // them in a template passes the other on with its current value.
    t->SetOutline(outline, outlineColor);
    return t;
  });

  // The Selectable's fields too; onClick binds registered UiActions.
  ComponentRegistry::Register("Button", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* b = o.AddComponent<Button>();
    ReadSelectable(*b, read);
    // Bindings are added as persistent listeners on this button, one for each entry that resolves,
    // in addition to any it already has.
    ReadClickBindings(*b, read);
    return b;
  });

  // The Selectable's fields too; group: a node with a ToggleGroup; graphic: a node with a Graphic,
  // shown while on.
  ComponentRegistry::Register("Toggle", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* t = o.AddComponent<Toggle>();
    ReadSelectable(*t, read);
    // A toggle is off unless the template says otherwise.
    bool on = false;
    read("isOn", on);
    // The variant without notification is used so that loading a template is not reported as a
    // change by the user. The group and the graphic are linked afterwards, through their
    // callbacks.
    t->SetIsOnWithoutNotify(on);
    Ref<Toggle> self(t);
    read.ReferenceComponent<ToggleGroup>("group", [self](ToggleGroup& g) {
      if (self) self->SetGroup(&g);
    });
    read.ReferenceComponent<Graphic>("graphic", [self](Graphic& g) {
      if (self) self->SetGraphic(&g);
    });
    return t;
  });

  // The group does not list its toggles; each toggle names its group through its own "group" key.
  ComponentRegistry::Register("ToggleGroup", [](GameObject& o, FieldReader& read) -> Component* {
    auto* g = o.AddComponent<ToggleGroup>();
    read("allowSwitchOff", g->allowSwitchOff);
    return g;
  });

  // The Selectable's fields too; fillRect and handleRect: nodes.
  ComponentRegistry::Register("Slider", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* s = o.AddComponent<Slider>();
    ReadSelectable(*s, read);
    // All settings start from the new slider's own values, so a template may give just a maximum,
    // for instance.
    float lo = s->minValue(), hi = s->maxValue(), v = s->value();
    bool whole = s->wholeNumbers();
    Slider::Direction d = s->direction();
    read("minValue", lo);
    read("maxValue", hi);
    read("wholeNumbers", whole);
    read("value", v);
    read.Enum("direction", d, kSliderDirectionNames);
    // The value goes last, when the range and the whole-number setting it has to fit are in place.
    // With minValue 0, maxValue 10 and value 7, the range is already 0 to 10 when 7 is set.
    s->SetRange(lo, hi);
    s->SetWholeNumbers(whole);
    s->SetDirection(d);
    s->SetValueWithoutNotify(v);
    Ref<Slider> self(s);
    // The path may lead to a node without a rect transform; Of adds one there, so the slider
    // always receives a valid pointer.
    read.ReferenceNode("fillRect", [self](GameObject& n) {
      if (self) self->SetFillRect(&RectTransform::Of(n));
    });
    read.ReferenceNode("handleRect", [self](GameObject& n) {
      if (self) self->SetHandleRect(&RectTransform::Of(n));
    });
    return s;
  });

  // content and viewport: nodes.
  ComponentRegistry::Register("ScrollRect", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* s = o.AddComponent<ScrollRect>();
    read("horizontal", s->horizontal);
    read("vertical", s->vertical);
    read.Enum("movementType", s->movementType, kMovementTypeNames);
    // ScrollRect::Step uses elasticity as the smoothing time of its spring, in seconds, and
    // decelerationRate as the share of the speed left after one second: at 0.25, a speed of 800
    // falls to 200.
    read("elasticity", s->elasticity);
    read("inertia", s->inertia);
    read("decelerationRate", s->decelerationRate);
    Ref<ScrollRect> self(s);
    // Until content is set, the scroll rect's drag and step methods return early. A missing
    // viewport is no obstacle, as the scroll rect then uses its own rect.
    read.ReferenceNode("content", [self](GameObject& n) {
      if (self) self->SetContent(&RectTransform::Of(n));
    });
    read.ReferenceNode("viewport", [self](GameObject& n) {
      if (self) self->SetViewport(&RectTransform::Of(n));
    });
    return s;
  });

  // The vertical and horizontal factories differ only in the component type; ReadRowGroup keeps
  // their fields in step, so a new shared field belongs there.
  ComponentRegistry::Register("VerticalLayoutGroup",
                              [](GameObject& o, FieldReader& read) -> Component* {
                                RectTransform::Of(o);
                                auto* g = o.AddComponent<VerticalLayoutGroup>();
                                ReadRowGroup(*g, read);
                                return g;
                              });
  ComponentRegistry::Register("HorizontalLayoutGroup",
                              [](GameObject& o, FieldReader& read) -> Component* {
                                RectTransform::Of(o);
                                auto* g = o.AddComponent<HorizontalLayoutGroup>();
                                ReadRowGroup(*g, read);
                                return g;
                              });

  // Shares padding and childAlignment with the row groups but has none of their control and expand
  // flags. constraintCount is read whatever the constraint is, also for Flexible.
  ComponentRegistry::Register("GridLayoutGroup",
                              [](GameObject& o, FieldReader& read) -> Component* {
                                RectTransform::Of(o);
                                auto* g = o.AddComponent<GridLayoutGroup>();
                                ReadPadding(read, g->padding);
                                read.Enum("childAlignment", g->childAlignment, kAnchorNames);
                                read("cellSize", g->cellSize);
                                read("spacing", g->spacing);
                                read.Enum("startCorner", g->startCorner, kCornerNames);
                                read.Enum("startAxis", g->startAxis, kStartAxisNames);
                                read.Enum("constraint", g->constraint, kConstraintNames);
                                read("constraintCount", g->constraintCount);
                                return g;
                              });

  // The two axes are set independently, so a text block can keep its width and fit only its height
  // with "verticalFit": "PreferredSize".
  ComponentRegistry::Register("ContentSizeFitter",
                              [](GameObject& o, FieldReader& read) -> Component* {
                                RectTransform::Of(o);
                                auto* c = o.AddComponent<ContentSizeFitter>();
                                read.Enum("horizontalFit", c->horizontalFit, kFitModeNames);
                                read.Enum("verticalFit", c->verticalFit, kFitModeNames);
                                return c;
                              });

  // Unset sizes: -1.
  ComponentRegistry::Register("LayoutElement", [](GameObject& o, FieldReader& read) -> Component* {
    RectTransform::Of(o);
    auto* e = o.AddComponent<LayoutElement>();
    // The template keys are longer than the member names: ignoreLayout fills ignore, minWidth
    // fills minW and layoutPriority fills priority.
    read("ignoreLayout", e->ignore);
    read("minWidth", e->minW);
    read("minHeight", e->minH);
    read("preferredWidth", e->preferredW);
    read("preferredHeight", e->preferredH);
    read("flexibleWidth", e->flexibleW);
    read("flexibleHeight", e->flexibleH);
    read("layoutPriority", e->priority);
    return e;
  });
}

}  // namespace eng
