/*
 * Keeps a group's forms in a list and turns their order into depth, cover and pause hooks. Adding,
 * removing and refocusing leave the other forms as they were; Refresh then works out each form's
 * state and reports the changes, so it has to follow such an edit. Hooks may call back into the
 * group, so Refresh repeats instead of nesting, and Update keeps its next position where the edits
 * can move it.
 */
#include "framework/ui/ui_group.h"

#include <algorithm>

#include "framework/core/guard.h"
#include "framework/ui/ui_form.h"

namespace fw {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelper* helper)
    : name_(std::move(name)), depth_(depth), helper_(helper) {
  cachedNext_ = forms_.end();
  if (helper) Guard("UI group helper SetDepth", [&] { helper->SetDepth(depth); });
}

eng::GameObject* UIGroup::Handle() const {
  UIGroupHelper* h = helper_.Get();
  return h ? &h->gameObject() : nullptr;
}

void UIGroup::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  if (UIGroupHelper* h = helper_.Get())
    Guard("UI group helper SetDepth", [&] { h->SetDepth(depth); });
  Refresh();
}

void UIGroup::SetPause(bool pause) {
  if (pause_ == pause) return;
  pause_ = pause;
  Refresh();
}

UIForm* UIGroup::CurrentUIForm() const {
  return forms_.empty() ? nullptr : forms_.front().ref.Get();
}

UIForm* UIGroup::GetUIForm(int serialId) const {
  for (const Info& i : forms_)
    if (UIForm* f = i.ref.Get(); f && f->SerialId() == serialId) return f;
  return nullptr;
}

UIForm* UIGroup::GetUIForm(const std::string& assetName) const {
  for (const Info& i : forms_)
    if (UIForm* f = i.ref.Get(); f && f->UIFormAssetName() == assetName) return f;
  return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(const std::string& assetName) const {
  std::vector<UIForm*> out;
  for (const Info& i : forms_)
    if (UIForm* f = i.ref.Get(); f && f->UIFormAssetName() == assetName) out.push_back(f);
  return out;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
  std::vector<UIForm*> out;
  for (const Info& i : forms_)
    if (UIForm* f = i.ref.Get()) out.push_back(f);
  return out;
}

// The entry starts as paused and covered, so the next Refresh sends OnResume and OnReveal to a
// form that comes out on top.
void UIGroup::AddUIForm(UIForm* form) { forms_.push_front(Info{form, eng::Ref<UIForm>(form)}); }

bool UIGroup::Contains(const UIForm* form) const {
  return std::any_of(forms_.begin(), forms_.end(), [&](const Info& i) { return i.form == form; });
}

bool UIGroup::RemoveUIForm(UIForm* form) {
  auto it =
      std::find_if(forms_.begin(), forms_.end(), [&](const Info& i) { return i.form == form; });
  if (it == forms_.end()) return false;
  // A form already destroyed is taken off the list without hooks. For a live one each flag is set
  // before its hook, so a Refresh from inside the hook does not send it twice.
  bool alive = it->ref.Alive();
  if (alive && !it->covered) {
    it->covered = true;
    form->OnCover();
  }
  if (alive && !it->paused) {
    it->paused = true;
    form->OnPause();
  }
  // The hooks above may have changed the list; find the form again.
  it = std::find_if(forms_.begin(), forms_.end(), [&](const Info& i) { return i.form == form; });
  // A hook has already removed it, which still counts as success.
  if (it == forms_.end()) return true;
  // Erasing the entry Update goes to next would leave it with a dead iterator, so it is moved on
  // first.
  if (updating_ && cachedNext_ == it) ++cachedNext_;
  forms_.erase(it);
  return true;
}

void UIGroup::RefocusUIForm(UIForm* form) {
  auto it =
      std::find_if(forms_.begin(), forms_.end(), [&](const Info& i) { return i.form == form; });
  if (it == forms_.end() || it == forms_.begin()) return;
  // Without this step Update would follow the moved entry to the front and run the forms there a
  // second time in the frame.
  if (updating_ && cachedNext_ == it) ++cachedNext_;
  forms_.splice(forms_.begin(), forms_, it);
}

void UIGroup::Refresh() {
  if (refreshing_) {  // a hook changed the group during the refresh: go over it again after
    refreshAgain_ = true;
    return;
  }
  refreshing_ = true;
  do {
    refreshAgain_ = false;
    forms_.remove_if([](const Info& i) { return !i.ref.Alive(); });
    bool pause = pause_;
    bool cover = false;
    int depth = int(forms_.size());
    // Walk a snapshot: hooks may open or close forms; those are seen on the next pass.
    std::vector<UIForm*> order;
    for (const Info& i : forms_) order.push_back(i.form);
    // With A, B and C from top to bottom and B pausing what it covers, A gets depth 3 and is
    // revealed, B gets 2 and is covered but running, C gets 1 and is covered and paused.
    for (UIForm* form : order) {
      auto it =
          std::find_if(forms_.begin(), forms_.end(), [&](const Info& i) { return i.form == form; });
      // An earlier hook may have removed this form, so the pointer is looked up in the list before
      // it is used.
      if (it == forms_.end() || !it->ref.Alive()) continue;
      form->OnDepthChanged(depth_, depth--);
      if (pause) {
        if (!it->covered) {
          it->covered = true;
          form->OnCover();
        }
        if (!it->paused) {
          it->paused = true;
          form->OnPause();
        }
        continue;
      }
      if (it->paused) {
        it->paused = false;
        form->OnResume();
      }
      // Set after this form's own resume, so it pauses only the forms below.
      if (form->PauseCoveredUIForm()) pause = true;
      if (cover) {
        if (!it->covered) {
          it->covered = true;
          form->OnCover();
        }
      } else {
        if (it->covered) {
          it->covered = false;
          form->OnReveal();
        }
        cover = true;
      }
    }
  } while (refreshAgain_);
  refreshing_ = false;
  // Draw order within the group object follows the depth too: the top form is the last child.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if (UIForm* f = it->ref.Get()) f->Handle()->SetAsLastSibling();
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
  updating_ = true;
  for (auto it = forms_.begin(); it != forms_.end(); it = cachedNext_) {
    // Refresh leaves the paused forms together at the bottom, so the first one ends the walk.
    if (it->paused) break;
    // Stored before the hook, which may remove this very form and its list entry.
    cachedNext_ = std::next(it);
    if (UIForm* f = it->ref.Get()) f->OnUpdate(elapseSeconds, realElapseSeconds);
  }
  cachedNext_ = forms_.end();
  updating_ = false;
}

}  // namespace fw
