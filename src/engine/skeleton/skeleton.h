#pragma once
// One posed instance of shared skeleton data: bones with their local pose and their transform in
// skeleton space (the owning object's local space), and slots with colour and attachment.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

class Bone {
 public:
  Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }
  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }

  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose

  void SetToSetupPose();
  // Local pose -> skeleton space; valid after Skeleton::UpdateWorldTransform.
  const Affine& skeletonTransform() const { return skeletonTransform_; }
  Vec2 SkeletonPosition() const { return {skeletonTransform_.tx, skeletonTransform_.ty}; }
  float SkeletonRotation() const;

 private:
  friend class Skeleton;
  const BoneData* data_;
  Bone* parent_;
  Affine skeletonTransform_{};
};

class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}
  const SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }

  Color color = Color::White();
  const AttachmentData* attachment = nullptr;  // null: nothing drawn

 private:
  const SlotData* data_;
  Bone* bone_;
};

class Skeleton {
 public:
  explicit Skeleton(SkeletonDataPtr data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const SkeletonDataPtr& dataPtr() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }  // draw order, back first
  const std::vector<Slot>& slots() const { return slots_; }

  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // The skin whose attachments are looked up first (the default skin after it); false when
  // the data has no such skin. Slots take the new skin's setup attachments.
  bool SetSkin(std::string_view name);
  const Skin* skin() const { return skin_; }
  // The attachment of this name for a slot in the current skin or else the default skin.
  const AttachmentData* GetAttachment(int slot, std::string_view name) const;
  // Shows the named attachment on a slot (empty: none); false when neither skin has it.
  bool SetAttachment(int slot, std::string_view name);
  bool SetAttachment(std::string_view slotName, std::string_view name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void UpdateWorldTransform();

  Color color = Color::White();  // multiplies every slot's colour

 private:
  SkeletonDataPtr data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
};

}  // namespace eng
