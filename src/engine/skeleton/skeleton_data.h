#pragma once
// Skeleton data as read from a skeleton file (docs/skeleton-format.md): bones, slots, skins with
// their sprite attachments, and animation clips. Parsed once and shared by every instance.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace eng {

class Skeleton;

struct BoneData {
  std::string name;
  int parent = -1;  // index into SkeletonData::bones(), always below this bone's own
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A sprite placed on a slot's bone: offset, rotation and scale in the bone's space; its size
// in skeleton units (0: the sprite's own size).
struct AttachmentData {
  std::string name;
  std::string spriteName;  // "Atlas/sprite"
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;
  SpritePtr sprite;  // set by ResolveSprites; null draws nothing
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::string attachment;  // shown in the setup pose; empty: none
};

// Orders (slot, attachment name) keys and finds them by a string_view name without a copy, so the
// per-frame attachment look-ups allocate nothing.
struct SkinKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const std::pair<int, A>& a, const std::pair<int, B>& b) const {
    if (a.first != b.first) return a.first < b.first;
    return std::string_view(a.second) < std::string_view(b.second);
  }
};

struct Skin {
  std::string name;
  std::map<std::pair<int, std::string>, AttachmentData, SkinKeyLess> attachments;  // (slot, name)
  const AttachmentData* Find(int slot, std::string_view name) const;
};

struct EventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct FloatKey {
  float time;
  float value;
};
struct Vec2Key {
  float time;
  Vec2 value;
};
struct ColorKey {
  float time;
  Color value;
};
struct AttachmentKey {
  float time;
  std::string name;
};  // empty name: no attachment

struct BoneTimeline {
  int bone = 0;
  std::vector<FloatKey> rotate;    // degrees added to the setup rotation
  std::vector<Vec2Key> translate;  // added to the setup position
  std::vector<Vec2Key> scale;      // multiplies the setup scale
};

struct SlotTimeline {
  int slot = 0;
  std::vector<ColorKey> color;            // replaces the slot colour
  std::vector<AttachmentKey> attachment;  // stepped
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<EventData> events;  // sorted by time
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;

  // Poses the skeleton at time (seconds into the clip); keys are linear between, held outside.
  void Apply(Skeleton& skeleton, float time) const;
};

class SkeletonData {
 public:
  // Parses a skeleton document; null with a message naming `name` and the problem on failure.
  static std::shared_ptr<SkeletonData> Parse(const nlohmann::json& document, std::string name,
                                             std::string& error);

  const std::string& name() const { return name_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }  // in draw order, back first
  const std::vector<Skin>& skins() const { return skins_; }      // "default" first
  const std::vector<Animation>& animations() const { return animations_; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Skin& defaultSkin() const { return skins_.front(); }

  // Every "Atlas/sprite" name the attachments use.
  std::vector<std::string> SpriteNames() const;
  // Gives each attachment its sprite; returns the names that lookup did not find.
  std::vector<std::string> ResolveSprites(
      const std::function<SpritePtr(std::string_view spriteName)>& lookup);

 private:
  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<Skin> skins_;
  std::vector<Animation> animations_;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace eng
