/*
 * Fills open parameters taken from the reference pool and empties them again. Create and Clear
 * work as a pair: one sets every field, the other lets go of the target, the step and the
 * callbacks.
 */
#include "ui/guide/ui_guide_params.h"

#include "framework/pool/reference_pool.h"

namespace Ombrel {

UIGuideDragParam* UIGuideDragParam::Create(eng::GameObject* target, eng::Vec2 dragTarget,
                                           const Data::GuideData* guideData,
                                           std::function<void()> closeBack) {
  // A pooled object may carry values from an earlier use, so a field added to the class must be
  // set here as well.
  auto* p = fw::ReferencePool::Acquire<UIGuideDragParam>();
  p->Target = eng::Ref<eng::GameObject>(target);
  p->VecDragTarget = dragTarget;
  p->GuideData = guideData;
  p->CloseCallBack = std::move(closeBack);
  return p;
}

void UIGuideDragParam::Clear() {
  Target = {};
  GuideData = nullptr;
  CloseCallBack = nullptr;  // VecDragTarget stays as it was
}

UIGuideParam* UIGuideParam::Create(eng::GameObject* target, const Data::GuideData* guideData,
                                   std::function<void()> closeBack,
                                   std::function<void()> skipBack) {
  auto* p = fw::ReferencePool::Acquire<UIGuideParam>();
  p->Target = eng::Ref<eng::GameObject>(target);
  p->GuideData = guideData;
  p->CloseCallBack = std::move(closeBack);
  p->SkipCallBack = std::move(skipBack);
  return p;
}

void UIGuideParam::Clear() {
  Target = {};
  GuideData = nullptr;
  // Emptying a std::function destroys its captures, so an idle pooled object does not keep alive
  // what the callbacks held.
  CloseCallBack = nullptr;
  SkipCallBack = nullptr;
}

}  // namespace Ombrel
