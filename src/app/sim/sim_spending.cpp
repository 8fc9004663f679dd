/*
 * Buys weapon levels and captain nodes one at a time, looking for the cheapest allowed purchase
 * afresh before each. SpendGold passes each find to the player's own upgrade call, which changes
 * the state the next search reads. It returns the purchases in the order they were made.
 */
#include "app/sim/sim_spending.h"

#include <optional>

#include "data/player/data_player.h"
#include "data/stores/combat/captain_skill_data.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "data/stores/combat/data_equip_level.h"
#include "data/stores/combat/equip_data.h"

namespace Ombrel::App {

namespace {

// The cheapest purchase the rules allow now, if any.
std::optional<Purchase> CheapestOnOffer(const Data::DataPlayer& player,
                                        const Data::DataEquipLevel& levels,
                                        const Data::DataCaptainSkillTree& tree) {
  std::optional<Purchase> best;
  auto consider = [&](Purchase p) {
    // The strict comparison keeps the first of two equal costs: a weapon level at 100 is
    // considered before a node at 100 and stays.
    if (!best || p.cost < best->cost) best = p;
  };
  for (const auto& [id, info] : player.userData.currentEquipInfoDic) {
    EnumOpReason reason = EnumOpReason::None;
    // The army lists only unlocked families; the rule itself does not ask.
    if (!info.isUnlock || !player.CheckEquipCanUpgrade(id, reason)) continue;
    // The cost comes from the next level's row, so a family without such a row offers nothing.
    if (const Data::EquipLevelData* next = levels.GetEquipLevelData(id, info.level + 1))
      consider({true, id, next->UnlockCost(), info.level + 1});
  }
  for (const auto& [id, unlocked] : player.userData.captainSkillDic) {
    const Data::CaptainSkillTreeData* node = tree.GetCaptainSkillTreeData(id);
    if (node && player.CheckCaptainSkillTreeNodeCanUpgrade(*node))
      consider({false, id, node->UnlockCost(), 0});
  }
  return best;
}

}  // namespace

std::vector<Purchase> SpendGold(SpendPolicy policy, Data::DataPlayer& player,
                                const Data::DataEquipLevel& levels,
                                const Data::DataCaptainSkillTree& tree) {
  std::vector<Purchase> bought;
  if (policy == SpendPolicy::None) return bought;
  while (std::optional<Purchase> p = CheapestOnOffer(player, levels, tree)) {
    // The node pointer can be dereferenced because CheapestOnOffer offers a node only after this
    // same lookup found it.
    const bool done = p->equip
                          ? player.UpgradeEquip(p->id)
                          : player.BuyCaptainSkillTreeNode(*tree.GetCaptainSkillTreeData(p->id));
    if (!done) break;  // the rules refused what they offered: stop rather than spin
    bought.push_back(*p);
  }
  return bought;
}

}  // namespace Ombrel::App
