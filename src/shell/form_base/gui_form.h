#pragma once
// Base of every game form: at init the form gets its own canvas (override sorting, the template's
// sorting order kept as OriginalDepth), a canvas group whose alpha fades it, a rect stretched over
// its group and a raycaster; its sorting order follows the group's depth and its place in the
// group (100 x (group depth + depth in group) + OriginalDepth, nested canvases moved alike). It
// fades in at open and resume and out before it closes, over FadeTime (0: at once).
//
// Closing: Close() fades out and closes on a later frame; Close(true), or Close() on a form hidden
// under a form that pauses it, closes at once. Once a close
// has begun the form takes no more input, and a resume (the manager resumes a form right after it
// opens) does not cancel it. Closing a closed form logs a warning and does nothing.
#include <string_view>
#include <vector>

#include "engine/render/text_renderer.h"
#include "framework/ui/ui_form_logic.h"
#include "shell/form_base/step_sequence.h"

namespace eng::ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace eng::ui

namespace Ombrel {

// Anchors a rect to its whole parent with no offsets.
void StretchOverParent(eng::ui::RectTransform& rect);

class GuiForm : public fw::UIFormLogic {
 public:
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0;

  std::string_view TypeName() const override { return "GuiForm"; }

  int OriginalDepth() const { return originalDepth_; }
  void SetOriginalDepth(int depth) { originalDepth_ = depth; }
  // The current sorting order of the form's canvas (0 before init).
  int Depth() const;
  // Between the open and the start of its close.
  bool IsOpen() const { return Available() && !closing_; }
  bool IsClosing() const { return closing_; }

  void Close() { Close(false); }
  void Close(bool ignoreFade);
  // Plays a sound id without a binding entity.
  void PlayUISound(int uiSoundId);
  // A missing font logs "Main font is invalid."; nothing reads the font kept.
  static void SetMainFont(eng::FontPtr font);
  static const eng::FontPtr& MainFont() { return s_MainFont; }

  eng::ui::Canvas* CachedCanvas() const { return m_CachedCanvas; }
  eng::ui::CanvasGroup* CanvasGroup() const { return m_CanvasGroup; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void OnClose(bool isShutdown, void* userData) override;
  void OnResume() override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 protected:
  // Runs a step sequence on this form from now on (its first step at once).
  void StartSequence(StepSequence sequence) { sequences_.Start(std::move(sequence)); }
  void StopAllSequences() { sequences_.StopAll(); }
  // The form's sequences advance with the engine's frame, also while the form is paused.
  void Update(float deltaTime) override { sequences_.Step(deltaTime); }

  eng::ui::Canvas* m_CachedCanvas = nullptr;
  eng::ui::CanvasGroup* m_CanvasGroup = nullptr;
  std::vector<eng::ui::Canvas*> m_CachedCanvasContainer;

 private:
  void FadeIn();
  StepSequence CloseCo(float duration);
  void SetTakesInput(bool takes);

  static inline eng::FontPtr s_MainFont;
  SequenceRunner sequences_;
  int originalDepth_ = 0;
  bool closing_ = false;
};

}  // namespace Ombrel
