/*
 * Builds the open parameters of the reward fly and of the two guide forms from JSON, resolving
 * object names in the world and guide ids in the data store. MakeDormantFormParam picks the branch
 * by type; the Target and Guide helpers fill pointers for it and report names or ids that match
 * nothing. The callbacks it attaches only write to the log.
 */
#include "app/startup/dormant_form_params.h"

#include <array>
#include <memory>
#include <vector>

#include "app/startup/param_fields.h"
#include "base/data_module/data_component.h"
#include "data/stores/combat/data_guide.h"
#include "engine/core/world.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "ui/guide/ui_guide_params.h"
#include "ui/rewards/ui_items_fly_param.h"

namespace Ombrel::App {

namespace {

using nlohmann::json;

// An empty name is allowed and gives a null target. The result is read from error, so error must
// be empty on entry.
bool Target(const json& j, eng::World& world, eng::GameObject*& out, std::string& error) {
  std::string name;
  if (!Field(j, "Target", name, error)) return false;
  out = name.empty() ? nullptr : world.FindObject(name);
  if (!name.empty() && !out) error = "no scene object named '" + name + "'";
  return error.empty();
}

// Id 0 means no guide step and leaves out untouched, so the caller must have set it to null
// beforehand.
bool Guide(const json& j, const Data::GuideData*& out, std::string& error) {
  int id = 0;
  if (!Field(j, "GuideId", id, error)) return false;
  if (id == 0) return true;
  auto* store = GameEntry::Data ? GameEntry::Data->GetData<Data::DataGuide>() : nullptr;
  out = store ? store->GetGuideData(id) : nullptr;
  if (!out) error = "no guide step " + std::to_string(id);
  return out != nullptr;
}

}  // namespace

// The return value says whether the type is known, not whether it worked. After true the caller
// must look at error, because a bad field also returns true and leaves param as it was.
bool MakeDormantFormParam(const std::string& type, const json& j, eng::World& world,
                          UIFormParam*& param, std::string& error) {
  if (type == "UIItemsFlyParam") {
    int item = 0, fly = 0, count = 0;
    std::vector<std::vector<float>> points;
    if (!OnlyKeys(j, {"FlyItemType", "FlyType", "ItemCount", "PassPointsInPath"}, error) ||
        !Field(j, "FlyItemType", item, error) || !Field(j, "FlyType", fly, error) ||
        !Field(j, "ItemCount", count, error) || !Field(j, "PassPointsInPath", points, error))
      return true;
    // Each point becomes exactly three numbers: [3, 4] turns into (3, 4, 0), and anything after
    // the third number is dropped.
    std::vector<std::array<float, 3>> path;
    for (const auto& p : points)
      path.push_back({p.size() > 0 ? p[0] : 0, p.size() > 1 ? p[1] : 0, p.size() > 2 ? p[2] : 0});
    // The count is shared with the callback, which runs after this function has returned, and
    // copies of the callback go on counting in the same place.
    auto arrivals = std::make_shared<int>(0);
    // Each arrival is logged, so a probe run can count them.
    param = UIItemsFlyParam::Create(
        static_cast<ItemType>(item), static_cast<FlyTrackType>(fly), count,
        [arrivals] { fw::Log::Info("Fly item arrived ({0}).", ++*arrivals); }, std::move(path));
    return true;
  }
  if (type == "UIGuideDragParam" || type == "UIGuideParam") {
    bool drag = type == "UIGuideDragParam";
    eng::GameObject* target = nullptr;
    const Data::GuideData* guide = nullptr;
    std::vector<float> dragTo;
    // The plain guide's key list leaves out VecDragTarget, so that key is refused there and dragTo
    // stays empty. For a drag, missing coordinates become 0 below.
    if (!(drag ? OnlyKeys(j, {"Target", "GuideId", "VecDragTarget"}, error)
               : OnlyKeys(j, {"Target", "GuideId"}, error)) ||
        !Target(j, world, target, error) || !Guide(j, guide, error) ||
        !Field(j, "VecDragTarget", dragTo, error))
      return true;
    auto closed = [] { fw::Log::Info("Guide form closed."); };
    if (drag)
      param = UIGuideDragParam::Create(
          target, {dragTo.size() > 0 ? dragTo[0] : 0, dragTo.size() > 1 ? dragTo[1] : 0}, guide,
          closed);
    else
      param = UIGuideParam::Create(target, guide, closed, nullptr);
    return true;
  }
  // An unknown type leaves both param and error untouched, so the caller can write its own
  // message.
  return false;
}

}  // namespace Ombrel::App
