#pragma once
// The campaign's shopping between battles: the gold is spent through the player's own purchases,
// the ones the equipment detail form and the captain skill popup make, so the simulator buys only
// what a player could.
#include <string>
#include <vector>

#include "app/sim/sim_options.h"

namespace Ombrel::Data {
class DataPlayer;
class DataEquipLevel;
class DataCaptainSkillTree;
}  // namespace Ombrel::Data

namespace Ombrel::App {

struct Purchase {
  bool equip = false;  // a weapon level, else a captain node
  int id = 0;          // the family, or the node
  int cost = 0;
  int level = 0;  // the family's level after it (0 for a node)
};

// Greedy: the cheapest purchase on offer (a level of an unlocked family, or a node the tree
// allows), again until none is affordable; ties go to the weapons, then the lower id. None buys
// nothing.
std::vector<Purchase> SpendGold(SpendPolicy policy, Data::DataPlayer& player,
                                const Data::DataEquipLevel& levels,
                                const Data::DataCaptainSkillTree& tree);

}  // namespace Ombrel::App
