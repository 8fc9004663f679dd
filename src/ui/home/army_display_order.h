#pragma once
// What the army and the weapon detail share: the order in which they show the weapon families
// (the saved families sorted by their table SortingOrder, ties kept in saved order) and the
// preview skeleton request that may come back after its widget has moved on.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class SkeletonGraphic;
}
namespace Ombrel::Data {
class DataEquip;
class DataPlayer;
}  // namespace Ombrel::Data

namespace Ombrel {

// The ids of (id, sorting order) pairs by ascending order; equal orders keep their given order.
std::vector<int> StableOrderBy(std::vector<std::pair<int, int>> idAndOrder);

// Every saved family (unlockedOnly: only the unlocked ones), in display order. Families missing
// from the equipment table are logged and left out.
std::vector<int> ArmyDisplayOrder(const Data::DataPlayer& player, const Data::DataEquip& equip,
                                  bool unlockedOnly);

// Asks for a preview skeleton by name. When it arrives (at once or on a later frame) it goes into
// the graphic, replacing the one shown, but only while the graphic lives and stillWanted() holds.
void RequestPreview(eng::SkeletonGraphic* graphic, const std::string& skeletonName,
                    std::function<bool()> stillWanted);

}  // namespace Ombrel
