/*
 * Turns a skeleton's JSON into bones, slots, skins and animations, and plays those animations onto
 * a Skeleton. Parse reads the sections in order of dependence, because slots name bones, skins
 * name slots and animations name both; these names become indexes on the way. The small readers
 * throw on the first bad value, and Parse gives back either complete data or null with a message.
 * Sprites are only names until ResolveSprites runs. Animation::Apply samples the timelines and
 * writes local pose values, leaving the matrices to Skeleton::UpdateWorldTransform.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "engine/skeleton/skeleton.h"
#include "engine/templates/template_fields.h"

namespace eng {
namespace {

using nlohmann::json;

// Parse errors travel as exceptions inside this file only; Parse turns them into its message.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds messages such as "Skeleton 'Turret' bone 'arm': named twice"; being noreturn, it lets
// callers go on as if the check had passed.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ParseError(where + ": " + what);
}

// A misspelt key fails here, where the readers below would quietly use their fallback. Passing
// also proves that obj is an object.
void OnlyKeys(const json& obj, const std::string& where,
              std::initializer_list<std::string_view> keys) {
  if (!obj.is_object()) Fail(where, std::string("expected an object, got ") + JsonTypeName(obj));
  for (auto it = obj.begin(); it != obj.end(); ++it)
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
      Fail(where, "unknown key '" + it.key() + "'");
}

float Number(const json& obj, std::string_view key, float fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_number()) Fail(where, "'" + std::string(key) + "' must be a number");
  return it->get<float>();
}

// Null counts as absent, and an optional absent string comes back empty; callers read that as no
// parent, no attachment or an empty event string.
std::string String(const json& obj, std::string_view key, const std::string& where, bool required) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) {
    if (required) Fail(where, "missing '" + std::string(key) + "'");
    return {};
  }
  if (!it->is_string()) Fail(where, "'" + std::string(key) + "' must be a string");
  return it->get<std::string>();
}

Color ColorField(const json& obj, std::string_view key, Color fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  Color c;
  if (!ParseColor(*it, c))
    Fail(where, "'" + std::string(key) + "' must be a colour (\"#RRGGBB(AA)\" or [r, g, b, a])");
  return c;
}

const json& Array(const json& obj, std::string_view key, const std::string& where) {
  // Static because a reference is returned: a local empty array would be gone before the caller's
  // loop.
  static const json empty = json::array();
  auto it = obj.find(key);
  if (it == obj.end()) return empty;
  if (!it->is_array()) Fail(where, "'" + std::string(key) + "' must be an array");
  return *it;
}

AttachmentData ReadAttachment(const json& a, std::string name, const std::string& where) {
  AttachmentData d;
  d.name = std::move(name);
  // Without "sprite" the attachment's own name is the sprite name; a "sprite" that is null fails
  // as missing.
  d.spriteName = a.contains("sprite") ? String(a, "sprite", where, true) : d.name;
  d.x = Number(a, "x", 0, where);
  d.y = Number(a, "y", 0, where);
  d.rotation = Number(a, "rotation", 0, where);
  d.scaleX = Number(a, "scaleX", 1, where);
  d.scaleY = Number(a, "scaleY", 1, where);
  d.width = Number(a, "width", 0, where);
  d.height = Number(a, "height", 0, where);
  if (d.width < 0 || d.height < 0) Fail(where, "width and height must not be negative");
  return d;
}

// Reads one timeline's keys, with read supplying the value of each. lastTime is shared by the
// timelines of an animation and is only ever raised, so it ends as the latest key time. An empty
// array gives an empty timeline, which Apply skips.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const json& keys, const std::string& where,
                          std::initializer_list<std::string_view> names, ReadValue read,
                          float& lastTime) {
  if (!keys.is_array()) Fail(where, "keys must be an array");
  std::vector<Key> out;
  for (size_t i = 0; i < keys.size(); ++i) {
    const json& k = keys[i];
    std::string at = where + " key " + std::to_string(i);
    OnlyKeys(k, at, names);
    float t = Number(k, "time", 0, at);
    if (t < 0) Fail(at, "time must not be negative");
    // Sample's binary search needs this order. Equal times are let through and make a jump from
    // one value to the next.
    if (!out.empty() && t < out.back().time) Fail(at, "keys must be in time order");
    out.push_back(Key{t, read(k, at)});
    lastTime = std::max(lastTime, t);
  }
  return out;
}

// The bones and slots in data must be read already, as timelines look them up by name and keep the
// index.
Animation ReadAnimation(const json& a, const SkeletonData& data, const std::string& skeletonWhere) {
  Animation anim;
  anim.name = String(a, "name", skeletonWhere + " animation", true);
  std::string where = skeletonWhere + " animation '" + anim.name + "'";
  OnlyKeys(a, where, {"name", "duration", "events", "bones", "slots"});
  float last = 0;
  for (auto& e : Array(a, "events", where)) {
    OnlyKeys(e, where + " event", {"name", "time", "int", "float", "string"});
    EventData ev;
    ev.name = String(e, "name", where + " event", true);
    ev.time = Number(e, "time", 0, where + " event '" + ev.name + "'");
    if (ev.time < 0) Fail(where + " event '" + ev.name + "'", "time must not be negative");
    if (auto i = e.find("int"); i != e.end()) {
      if (!i->is_number_integer())
        Fail(where + " event '" + ev.name + "'", "'int' must be an integer");
      ev.intValue = i->get<int>();
    }
    ev.floatValue = Number(e, "float", 0, where);
    ev.stringValue = String(e, "string", where, false);
    last = std::max(last, ev.time);
    anim.events.push_back(std::move(ev));
  }
  // Events, unlike keys, may be listed in any order; the stable sort keeps those with equal times
  // in file order.
  std::stable_sort(anim.events.begin(), anim.events.end(),
                   [](auto& x, auto& y) { return x.time < y.time; });

  if (auto bones = a.find("bones"); bones != a.end()) {
    if (!bones->is_object()) Fail(where, "'bones' must be an object keyed by bone name");
    for (auto it = bones->begin(); it != bones->end(); ++it) {
      std::string at = where + " bone '" + it.key() + "'";
      BoneTimeline tl;
      tl.bone = data.FindBone(it.key());
      if (tl.bone < 0) Fail(at, "no such bone");
      OnlyKeys(*it, at, {"rotate", "translate", "scale"});
      // Makes a reader that uses the same fallback for either missing axis. A key with only x = 2
      // gives (2, 0) as a translation and (2, 1) as a scale, so the missing axis leaves the setup
      // pose unchanged.
      auto vec = [](float fallback) {
        return [fallback](const json& k, const std::string& w) {
          return Vec2{Number(k, "x", fallback, w), Number(k, "y", fallback, w)};
        };
      };
      if (it->contains("rotate"))
        tl.rotate = ReadKeys<FloatKey>(
            (*it)["rotate"], at + " rotate", {"time", "angle"},
            [](const json& k, const std::string& w) { return Number(k, "angle", 0, w); }, last);
      if (it->contains("translate"))
        tl.translate = ReadKeys<Vec2Key>((*it)["translate"], at + " translate", {"time", "x", "y"},
                                         vec(0), last);
      if (it->contains("scale"))
        tl.scale =
            ReadKeys<Vec2Key>((*it)["scale"], at + " scale", {"time", "x", "y"}, vec(1), last);
      anim.bones.push_back(std::move(tl));
    }
  }
  if (auto slots = a.find("slots"); slots != a.end()) {
    if (!slots->is_object()) Fail(where, "'slots' must be an object keyed by slot name");
    for (auto it = slots->begin(); it != slots->end(); ++it) {
      std::string at = where + " slot '" + it.key() + "'";
      SlotTimeline tl;
      tl.slot = data.FindSlot(it.key());
      if (tl.slot < 0) Fail(at, "no such slot");
      OnlyKeys(*it, at, {"color", "attachment"});
      if (it->contains("color"))
        tl.color = ReadKeys<ColorKey>((*it)["color"], at + " color", {"time", "color"},
                                      [](const json& k, const std::string& w) {
                                        return ColorField(k, "color", Color::White(), w);
                                      },
                                      last);
      if (it->contains("attachment"))
        tl.attachment = ReadKeys<AttachmentKey>(
            (*it)["attachment"], at + " attachment", {"time", "name"},
            [](const json& k, const std::string& w) { return String(k, "name", w, false); }, last);
      anim.slots.push_back(std::move(tl));
    }
  }
  // With keys up to 0.8 and an event at 1.2, a missing duration becomes 1.2, while a stated 1
  // fails below. The 1e-6 only forgives rounding.
  anim.duration = Number(a, "duration", last, where);
  if (anim.duration < 0) Fail(where, "duration must not be negative");
  if (last > anim.duration + 1e-6f) Fail(where, "a key or event lies after the duration");
  return anim;
}

}  // namespace

const AttachmentData* Skin::Find(int slot, std::string_view name) const {
  auto it = attachments.find(std::pair<int, std::string_view>(slot, name));
  return it == attachments.end() ? nullptr : &it->second;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const nlohmann::json& doc, std::string name,
                                                  std::string& error) {
  auto data = std::make_shared<SkeletonData>();
  data->name_ = std::move(name);
  const std::string where = "Skeleton '" + data->name_ + "'";
  try {
    OnlyKeys(doc, where, {"format", "comment", "bones", "slots", "skins", "animations"});
    // Put in first so that skins_[0] is the default skin even if the document has no "skins"; the
    // code below relies on that index.
    data->skins_.push_back(Skin{"default", {}});

    for (auto& b : Array(doc, "bones", where)) {
      BoneData bone;
      // The name is read before OnlyKeys so that later messages can cite it. An entry that is not
      // an object has no keys to find and fails here as a missing name.
      bone.name = String(b, "name", where + " bone", true);
      std::string at = where + " bone '" + bone.name + "'";
      OnlyKeys(b, at, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
      if (data->FindBone(bone.name) >= 0) Fail(at, "named twice");
      std::string parent = String(b, "parent", at, false);
      if (!parent.empty()) {
        // This bone is not in bones_ yet, so naming itself or a later bone fails. That gives the
        // parents-first order which Skeleton's constructor and UpdateWorldTransform depend on.
        bone.parent = data->FindBone(parent);
        if (bone.parent < 0) Fail(at, "parent '" + parent + "' is not a bone listed before it");
      } else if (!data->bones_.empty()) {
        Fail(at, "only the first bone may have no parent");
      }
      bone.x = Number(b, "x", 0, at);
      bone.y = Number(b, "y", 0, at);
      bone.rotation = Number(b, "rotation", 0, at);
      bone.scaleX = Number(b, "scaleX", 1, at);
      bone.scaleY = Number(b, "scaleY", 1, at);
      data->bones_.push_back(std::move(bone));
    }
    if (data->bones_.empty()) Fail(where, "has no bones");

    for (auto& s : Array(doc, "slots", where)) {
      SlotData slot;
      slot.name = String(s, "name", where + " slot", true);
      std::string at = where + " slot '" + slot.name + "'";
      OnlyKeys(s, at,
               {"name", "bone", "color", "attachment", "sprite", "x", "y", "rotation", "scaleX",
                "scaleY", "width", "height"});
      if (data->FindSlot(slot.name) >= 0) Fail(at, "named twice");
      std::string bone = String(s, "bone", at, true);
      slot.bone = data->FindBone(bone);
      if (slot.bone < 0) Fail(at, "no bone '" + bone + "'");
      slot.color = ColorField(s, "color", Color::White(), at);
      slot.attachment = String(s, "attachment", at, false);
      if (s.contains("sprite")) {
        // Shorthand: the slot's one sprite, placed by the slot's own keys, in the default skin.
        AttachmentData att = ReadAttachment(s, String(s, "sprite", at, true), at);
        if (slot.attachment.empty()) slot.attachment = att.name;
        // The slot is pushed only after this, so the current size is the index it will get.
        int index = static_cast<int>(data->slots_.size());
        data->skins_[0].attachments[{index, att.name}] = std::move(att);
      }
      data->slots_.push_back(std::move(slot));
    }

    if (auto skins = doc.find("skins"); skins != doc.end()) {
      if (!skins->is_object()) Fail(where, "'skins' must be an object keyed by skin name");
      for (auto it = skins->begin(); it != skins->end(); ++it) {
        std::string at = where + " skin '" + it.key() + "'";
        if (!it->is_object()) Fail(at, "must be an object keyed by slot name");
        // Fetched anew for each entry, since push_back may move the skins. "default" adds to the
        // skin that holds the shorthand sprites, and an attachment with the same slot and name
        // replaces one there.
        Skin* skin = nullptr;
        if (it.key() == "default") {
          skin = &data->skins_[0];
        } else {
          data->skins_.push_back(Skin{it.key(), {}});
          skin = &data->skins_.back();
        }
        for (auto slotIt = it->begin(); slotIt != it->end(); ++slotIt) {
          int slot = data->FindSlot(slotIt.key());
          if (slot < 0) Fail(at, "no slot '" + slotIt.key() + "'");
          if (!slotIt->is_object())
            Fail(at + " slot '" + slotIt.key() + "'", "must be an object keyed by attachment name");
          for (auto a = slotIt->begin(); a != slotIt->end(); ++a) {
            std::string aw = at + " attachment '" + a.key() + "'";
            OnlyKeys(*a, aw,
                     {"sprite", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
            skin->attachments[{slot, a.key()}] = ReadAttachment(*a, a.key(), aw);
          }
        }
      }
    }
    // Waits until the skins are read, as either the shorthand or the "default" entry may supply
    // the attachment. Since Skeleton::GetAttachment falls back to the default skin, a setup
    // attachment is then found whichever skin is set.
    for (size_t i = 0; i < data->slots_.size(); ++i) {
      const SlotData& s = data->slots_[i];
      if (!s.attachment.empty() && !data->defaultSkin().Find(static_cast<int>(i), s.attachment))
        Fail(where + " slot '" + s.name + "'",
             "its attachment '" + s.attachment + "' is not in the default skin");
    }

    for (auto& a : Array(doc, "animations", where)) {
      Animation anim = ReadAnimation(a, *data, where);
      if (data->FindAnimation(anim.name))
        Fail(where + " animation '" + anim.name + "'", "named twice");
      data->animations_.push_back(std::move(anim));
    }
  } catch (const ParseError& e) {
    error = e.what();
    return nullptr;
  } catch (const nlohmann::json::exception& e) {
    // Errors raised by the JSON library lack the skeleton's name, which a ParseError already
    // carries.
    error = where + ": " + e.what();
    return nullptr;
  }
  return data;
}

int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<int>(i);
  return -1;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (auto& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<std::string> SkeletonData::SpriteNames() const {
  std::vector<std::string> names;
  for (auto& skin : skins_)
    for (auto& [key, att] : skin.attachments) names.push_back(att.spriteName);
  std::sort(names.begin(), names.end());
  // unique drops neighbours only, hence the sort before it.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// Writes into the existing attachments, so slots that already point at one see the new sprite. A
// second call asks for every sprite again, and one that is no longer found becomes null.
std::vector<std::string> SkeletonData::ResolveSprites(
    const std::function<SpritePtr(std::string_view)>& lookup) {
  std::vector<std::string> missing;
  for (auto& skin : skins_)
    for (auto& [key, att] : skin.attachments) {
      att.sprite = lookup(att.spriteName);
      if (!att.sprite) missing.push_back(att.spriteName);
    }
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

namespace {

// keys must not be empty and must be in time order. Times outside the keys are held at the first
// or last value. For keys 10 at time 0 and 30 at time 1, time 0.25 gives f = 0.25 and a linear mix
// of 15.
template <class Key, class Value, class Mix>
Value Sample(const std::vector<Key>& keys, float time, Mix mix) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time. The two returns above keep it from being the first key or
  // the end, so next - 1 and next are both valid.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float f = span > 0 ? (time - prev->time) / span : 1;
  return mix(prev->value, next->value, f);
}

}  // namespace

// skeleton must be built from the data this animation was parsed with, since timelines hold
// indexes. Bone values are set from the setup pose rather than added to the current one, so
// applying twice gives the same result. Whatever has no keys is left as it is, including leftovers
// of another animation. time is not wrapped to the duration here.
void Animation::Apply(Skeleton& skeleton, float time) const {
  const SkeletonData& data = skeleton.data();
  for (auto& tl : bones) {
    Bone& bone = skeleton.bones()[tl.bone];
    const BoneData& setup = data.bones()[tl.bone];
    // Keys are offsets: setup 30 with a sampled 15 gives 45. The angles are mixed as plain
    // numbers, so keys 350 and 10 turn back through 180.
    if (!tl.rotate.empty())
      bone.rotation = setup.rotation +
                      Sample<FloatKey, float>(
                          tl.rotate, time, [](float a, float b, float f) { return Lerp(a, b, f); });
    if (!tl.translate.empty()) {
      Vec2 d = Sample<Vec2Key, Vec2>(tl.translate, time,
                                     [](Vec2 a, Vec2 b, float f) { return Vec2::Lerp(a, b, f); });
      bone.x = setup.x + d.x;
      bone.y = setup.y + d.y;
    }
    // Scale keys multiply: setup 2 with a sampled 1.5 gives 3, and 1 means unchanged.
    if (!tl.scale.empty()) {
      Vec2 s = Sample<Vec2Key, Vec2>(tl.scale, time,
                                     [](Vec2 a, Vec2 b, float f) { return Vec2::Lerp(a, b, f); });
      bone.scaleX = setup.scaleX * s.x;
      bone.scaleY = setup.scaleY * s.y;
    }
  }
  for (auto& tl : slots) {
    Slot& slot = skeleton.slots()[tl.slot];
    if (!tl.color.empty())
      slot.color = Sample<ColorKey, Color>(
          tl.color, time, [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    if (!tl.attachment.empty()) {
      // Stepped: the last key at or before time; before the first key the setup attachment stays.
      const AttachmentKey* key = nullptr;
      for (auto& k : tl.attachment)
        if (k.time <= time) key = &k;
      // The name is looked up in the current skin first, so one key can show a different sprite
      // per skin. An empty name clears the slot; if neither skin has the name, the slot keeps its
      // attachment.
      if (key) skeleton.SetAttachment(tl.slot, key->name);
    }
  }
}

}  // namespace eng
