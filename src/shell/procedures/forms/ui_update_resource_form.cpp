/*
 * Finds the loading screen's scaler and background on waking, then fits them to the screen once at
 * Start. Progress comes from outside through SetProgress, which does nothing without a slider.
 */
#include "shell/procedures/forms/ui_update_resource_form.h"

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {
constexpr float kReferenceRatio = 2.08f;  // 1560 / 750
}

void UIUpdateResourceForm::Awake() {
  scaler = gameObject().GetComponent<eng::ui::CanvasScaler>();
  if (eng::GameObject* bg = gameObject().Find("Bg")) Bg = &eng::ui::RectTransform::Of(*bg);
}

void UIUpdateResourceForm::SetProgress(float progress) {
  if (m_ProgressSlider) m_ProgressSlider->SetValue(progress);
}

// The larger ratio is divided by the smaller, so the result is at least 1 for either kind of
// mismatch: 1000 x 2600 gives 2.6 / 2.08 = 1.25, and 1000 x 1040 gives 2.08 / 1.04 = 2. The width
// must not be zero.
float UIUpdateResourceForm::BackgroundScaleFor(float screenWidth, float screenHeight) {
  float r = screenHeight / screenWidth;
  return r >= kReferenceRatio ? r / kReferenceRatio : kReferenceRatio / r;
}

void UIUpdateResourceForm::Adapt() {
  if (scaler) {
    scaler->screenMatchMode = eng::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 1;
  }
  const eng::Screen* screen = world().Service<eng::Screen>();
  // Keeps zero sizes out of the divisions below; the scaler has already been set by then.
  if (!screen || screen->width() <= 0 || screen->height() <= 0) return;
  float w = float(screen->width()), h = float(screen->height());
  // A background at least as wide as the screen keeps its scale.
  if (Bg && Bg->rect().w < w) {
    float s = BackgroundScaleFor(w, h);
    Bg->gameObject().transform().SetLocalScale({s, s});
  }
  eng::DebugLog::Log(fw::Log::Format("手机屏幕大小为: {0}:{1}", screen->height(), screen->width()));
  eng::DebugLog::Log(fw::Log::Format("手机屏幕比例为: {0}", h / w));
}

}  // namespace Ombrel
