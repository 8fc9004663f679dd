/*
 * Builds a posable instance of shared skeleton data. Bones and slots are made in the data's order,
 * so an index found in the data also addresses bones_ and slots_. Setters change local values
 * only; UpdateWorldTransform must run after them before skeleton-space positions are read.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

namespace eng {

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

// Taken from the combined matrix, so the parents' rotation is included; atan2 yields -180 to 180
// degrees, so a full turn reads as 0.
float Bone::SkeletonRotation() const {
  return std::atan2(skeletonTransform_.b, skeletonTransform_.a) * kRad2Deg;
}

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
  // Parents come before children in the data, so parent pointers into bones_ are set in order;
  // the reserve keeps them valid.
  bones_.reserve(data_->bones().size());
  for (auto& b : data_->bones())
    bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr);
  slots_.reserve(data_->slots().size());
  for (auto& s : data_->slots()) slots_.emplace_back(s, bones_[s.bone]);
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

// An unknown name changes nothing. A known one resets every slot's colour and attachment, so what
// an animation had put there is gone until it is applied again.
bool Skeleton::SetSkin(std::string_view name) {
  const Skin* s = data_->FindSkin(name);
  if (!s) return false;
  skin_ = s;
  SetSlotsToSetupPose();
  return true;
}

const AttachmentData* Skeleton::GetAttachment(int slot, std::string_view name) const {
  if (skin_)
    if (auto* a = skin_->Find(slot, name)) return a;
  return data_->defaultSkin().Find(slot, name);
}

bool Skeleton::SetAttachment(int slot, std::string_view name) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
  if (name.empty()) {
    slots_[slot].attachment = nullptr;
    return true;
  }
  const AttachmentData* a = GetAttachment(slot, name);
  if (!a) return false;
  slots_[slot].attachment = a;
  return true;
}

// An unknown slot name gives -1, which the range check in the other overload turns into false.
bool Skeleton::SetAttachment(std::string_view slotName, std::string_view name) {
  return SetAttachment(data_->FindSlot(slotName), name);
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = slots_[i].data().color;
    slots_[i].attachment = nullptr;
    if (!slots_[i].data().attachment.empty())
      SetAttachment(static_cast<int>(i), slots_[i].data().attachment);
  }
}

// One pass is enough because each parent stands before its children, so its matrix is already new
// when a child multiplies by it.
void Skeleton::UpdateWorldTransform() {
  for (auto& b : bones_) {
    Affine local = Affine::Trs({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
    b.skeletonTransform_ = b.parent_ ? b.parent_->skeletonTransform_ * local : local;
  }
}

}  // namespace eng
