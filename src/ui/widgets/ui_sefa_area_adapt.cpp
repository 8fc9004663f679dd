/*
 * Reads the world's screen service, works out offsets and a scale in two free functions that use
 * no engine state, and writes them to the transforms. Awake and Start look up the targets, and
 * Update polls for a new safe-area size. SrceenAdapt has to run before ScaleAdapt, since it stores
 * the safeArea member that ScaleAdapt reads.
 */
#include "ui/widgets/ui_sefa_area_adapt.h"

#include <cmath>

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/log/log.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {

namespace {

std::string Text(eng::Vec2 v) { return fw::Log::Format("({0:.2f}, {1:.2f})", v.x, v.y); }

eng::Rect ScreenSafeArea(const eng::World& world, eng::Vec2& screenSize) {
  const eng::Screen* screen = world.Service<eng::Screen>();
  eng::Screen fallback;
  if (!screen) screen = &fallback;
  screenSize = {float(screen->width()), float(screen->height())};
  return screen->safeArea();
}

}  // namespace

std::optional<SafeAreaFit> FitSafeArea(eng::Vec2 screenSize, eng::Rect safeArea,
                                       eng::Vec2 reference, float m) {
  const float W = screenSize.x, H = screenSize.y;
  if (!(W > 0) || !(H > 0)) return std::nullopt;
  SafeAreaFit fit;
  // The match m blends two scalings: at 1 the canvas is reference.y high, at 0 it is reference.x
  // wide, and the other side follows the screen's ratio.
  fit.canvasWidth = int(reference.y * W / H * m + reference.x * (1 - m));
  fit.canvasHeight = int(reference.y * m + reference.x * H / W * (1 - m));
  fit.unitsPerPixel = reference.y * m / H + reference.x * (1 - m) / W;
  const float k = fit.unitsPerPixel;
  fit.offsetMin = {0, 0};
  // Measured from the canvas's top right corner, so an inset gives a negative offset: a 750 x 1560
  // screen and reference with m = 0 and a safe area of 750 x 1500 at the origin give k = 1 and (0,
  // -60).
  fit.offsetMax = {k * (safeArea.x + safeArea.w) - fit.canvasWidth,
                   k * (safeArea.y + safeArea.h) - fit.canvasHeight};
  return fit;
}

std::optional<float> AdaptScale(eng::Rect safeArea) {
  if (!(safeArea.w > 0) || !(safeArea.h > 0)) return std::nullopt;
  if (safeArea.h / safeArea.w >= 2.08f) return std::nullopt;
  // Approaches 1 towards the 2.08 limit and falls on wider areas: 750 x 1334 gives 1334 x 750 /
  // 1560 / 750, about 0.855.
  return safeArea.h * 750 / 1560 / safeArea.w;
}

void UISefaAreaAdapt::Awake() {
  rectTransform = &eng::ui::RectTransform::Of(gameObject());
  if (auto* behavior = gameObject().GetComponent<UIBehavior>())
    adaptTrans = behavior->FindGameObject("adapt");
}

void UISefaAreaAdapt::Start() {
  if (eng::ui::Canvas* canvas = gameObject().GetComponentInParent<eng::ui::Canvas>())
    scaler = canvas->rootCanvas()->gameObject().GetComponent<eng::ui::CanvasScaler>();
  if (SafeAreaChanged()) SrceenAdapt();
  ScaleAdapt();
}

void UISefaAreaAdapt::Update(float) {
  if (!SafeAreaChanged()) return;
  SrceenAdapt();
  ScaleAdapt();
}

bool UISefaAreaAdapt::SafeAreaChanged() const {
  eng::Vec2 size;
  eng::Rect area = ScreenSafeArea(world(), size);
  return area.w != safeArea.w || area.h != safeArea.h;
}

void UISefaAreaAdapt::SrceenAdapt() {
  if (!scaler) {
    eng::DebugLog::Error("MyError: scaler 未找到, " + gameObject().name());
    return;
  }
  eng::Vec2 screenSize;
  eng::Rect area = ScreenSafeArea(world(), screenSize);
  std::optional<SafeAreaFit> fit =
      FitSafeArea(screenSize, area, scaler->referenceResolution, scaler->matchWidthOrHeight);
  if (!fit) return;  // no screen yet: nothing to fit, and no scale may become NaN
  // Stored only once a fit exists; an area seen while the screen had no size still counts as
  // changed, and Update tries it again.
  safeArea = area;
  rectTransform->SetAnchorMin({0, 0});
  rectTransform->SetAnchorMax({1, 1});
  rectTransform->SetOffsetMin(fit->offsetMin);
  rectTransform->SetOffsetMax(fit->offsetMax);
  eng::DebugLog::Log(
      fw::Log::Format("offsetMin: {0}, offsetMax:{1}", Text(fit->offsetMin), Text(fit->offsetMax)));
}

void UISefaAreaAdapt::ScaleAdapt() {
  eng::GameObject* adapt = adaptTrans.Get();
  if (!adapt) return;
  std::optional<float> s = AdaptScale(safeArea);
  if (!s) return;
  adapt->transform().SetLocalScale({*s, *s});
  eng::DebugLog::Log(fw::Log::Format("缩放比例为: size:{0}", *s));
}

}  // namespace Ombrel
