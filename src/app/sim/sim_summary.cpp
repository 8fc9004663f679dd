/*
 * Turns the state a battle left in its LevelControl, with the figures gathered around it, into one
 * JSON object. ByKind shapes the spawn and kill counts and also fills totals per kind, which the
 * later checks compare. Gold and experience are each derived by a second route and set against the
 * game's own count, and the results go under "identities". Nothing in the battle is changed here.
 */
#include "app/sim/sim_summary.h"

#include <string>

#include "base/data_module/data_component.h"
#include "battle/level/level_control.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_hero_level.h"
#include "data/stores/combat/hero_level_data.h"
#include "data/stores/combat/stage_data.h"
#include "shell/entry/game_entry.h"

namespace Ombrel::App {

namespace {

// Switches without a default and answers "?" for a number outside the three kinds.
const char* KindName(int kind) {
  switch (static_cast<MonsterKind>(kind)) {
    case MonsterKind::Normal:
      return "normal";
    case MonsterKind::Elite:
      return "elite";
    case MonsterKind::Boss:
      return "boss";
  }
  return "?";
}

// {"normal": {"total": n, "byWave": {"0": n, ...}}, "elite": n, "boss": n}
nlohmann::json ByKind(const std::map<std::pair<int, int>, int>& counts,
                      std::map<int, int>& totals) {
  // All three kinds are present from the start, so a battle without an elite or a boss still
  // writes 0 for them.
  nlohmann::json out = {
      {"normal", {{"total", 0}, {"byWave", nlohmann::json::object()}}}, {"elite", 0}, {"boss", 0}};
  for (const auto& [key, n] : counts) {
    // The key is kind, then wave. The totals sum over the waves for every kind, and
    // SummarizeBattle uses them to check kills against spawns.
    totals[key.first] += n;
    if (static_cast<MonsterKind>(key.first) == MonsterKind::Normal) {
      // A map holds each kind and wave pair once, so the wave's count is assigned, not added.
      // Counts of 5 in wave 0 and 7 in wave 1 give byWave {"0": 5, "1": 7} and total 12.
      out["normal"]["byWave"][std::to_string(key.second)] = n;
      out["normal"]["total"] = out["normal"]["total"].get<int>() + n;
    } else {
      // Elites and bosses are added up over the waves, with no breakdown by wave.
      out[KindName(key.first)] = out[KindName(key.first)].get<int>() + n;
    }
  }
  return out;
}

// Whether the monster came exactly when the route first reached its mark.
bool CameAtMark(double markSeen, double mark, bool reached, double frameProgress) {
  // A negative markSeen stands for a monster that has not come, the only right answer while the
  // route is short of the mark.
  if (!reached) return markSeen < 0;
  // The route moves in frame steps and can pass the mark by up to one step; 1e-6 absorbs rounding.
  // With mark 0.5 and 0.01 a frame, 0.508 passes, while 0.52 is too late and 0.49 too early.
  return markSeen >= mark && markSeen <= mark + frameProgress + 1e-6;
}

}  // namespace

// Asks for the store by name before fetching it, and counts a player with no coin entry as having
// 0.
int64_t CoinBalance() {
  if (!GameEntry::Data || !GameEntry::Data->HasData("Ombrel.Data.DataPlayer")) return 0;
  const auto* coins = GameEntry::Data->GetData<Data::DataPlayer>()->userData.rewardItemDataDic.Find(
      EnumRewardItem::Coin);
  return coins ? *coins : 0;
}

// control.currentStage must be set, as it is dereferenced at once. The player and hero level
// stores may be null: the picks are then empty, and the levels already passed add no experience.
nlohmann::json SummarizeBattle(const LevelControl& control, const BattleFigures& figures) {
  const WaveTally& tally = control.waveTally;
  const Data::StageData& stage = *control.currentStage;
  const bool won = figures.settlement && figures.settlement->isWin;
  const int gained = control.levelBattlingData.GainedCoinNum;

  // The gold of the single coins is summed beside the list, to be compared with GainedCoinNum
  // below.
  nlohmann::json coins = nlohmann::json::array();
  int coinGold = 0;
  for (const auto& c : tally.coins) {
    coins.push_back({{"time", c.time}, {"gold", c.gold}});
    coinGold += c.gold;
  }
  std::map<int, int> spawnedTotals, killedTotals;
  nlohmann::json spawned = ByKind(tally.spawned, spawnedTotals);
  nlohmann::json killed = ByKind(tally.killed, killedTotals);

  nlohmann::json offers = nlohmann::json::array();
  for (const auto& o : tally.offers)
    offers.push_back({{"time", o.time}, {"level", o.level}, {"buffs", o.buffIds}});
  std::vector<int> selected =
      control.dataPlayer ? control.dataPlayer->tempLevelData.SelectedBuffList : std::vector<int>{};

  nlohmann::json damage = nlohmann::json::object();
  for (const auto& [equipId, f] : control.unitTally.families)
    damage[std::to_string(equipId)] = {{"hits", f.hits}, {"damage", f.damageDealt}};
  // Every hit on a monster by its source family and path (a blast, trap or status tick counts
  // for the family that laid it), and the kills those hits made.
  static constexpr const char* kPathNames[] = {"direct", "blast", "trap", "shock", "statusTick"};
  nlohmann::json damageByPath = nlohmann::json::object();
  int crits = 0;
  for (const auto& [equipId, f] : control.unitTally.damageByFamily) {
    nlohmann::json row = {{"hits", f.hits}, {"crits", f.crits}, {"kills", f.kills}};
    double total = 0;
    // Paths are named by position, so kPathNames must keep the order of byPath and have a name for
    // each of its entries.
    for (size_t path = 0; path < f.byPath.size(); ++path) {
      row[kPathNames[path]] = f.byPath[path];
      total += f.byPath[path];
    }
    row["total"] = total;
    damageByPath[std::to_string(equipId)] = row;
    crits += f.crits;
  }

  // Experience gained: every level left, plus what is kept toward the next.
  long experience = control.currentExp;
  // currentExp holds only the part toward the next level, so the cost of each level below the
  // current one is added back. At level 3 with 20 kept and rows of 100 and 150, the sum is 20 +
  // 100 + 150 = 270. A missing row adds nothing.
  for (int level = 1; level < control.currentBattlingLevel; ++level)
    if (const Data::HeroLevelData* row =
            control.dataHeroLevel ? control.dataHeroLevel->GetHeroLevelData(level) : nullptr)
      experience += row->Exp();

  // Stays 0 for a lost or unsettled battle, so the gold check then expects the coins alone.
  const int winReward = won ? stage.GetReward(Data::StageData::kWinRewardIndex) : 0;
  // Checked per kind first, then for the kill counter against all spawns. Indexing spawnedTotals
  // adds a 0 for a kind that never spawned, so a kill of that kind fails the check and the sum
  // below is unchanged.
  bool killsWithinSpawned = true;
  for (const auto& [kind, n] : killedTotals)
    killsWithinSpawned = killsWithinSpawned && n <= spawnedTotals[kind];
  killsWithinSpawned = killsWithinSpawned && control.monsterTally.kills <= [&] {
    int all = 0;
    for (const auto& [kind, n] : spawnedTotals) all += n;
    return all;
  }();
  const float progress = control.RouteProgress();
  // For gold, coins of 30 and a win reward of 50 need a GainedCoinNum of 80, and after the
  // settlement also a gainedCoins of 80 and a balance 80 higher. Checks that do not apply yet
  // still hold: a battle not won passes wonAllSpawnedNoneAlive, and a mark not reached passes if
  // its monster has not come.
  nlohmann::json identities = {
      // The balance changes only when the settlement credits the gold.
      {"gold", gained == coinGold + winReward &&
                   (figures.settlement ? figures.settlement->gainedCoins == gained &&
                                             figures.balanceAfter - figures.balanceBefore == gained
                                       : figures.balanceAfter == figures.balanceBefore)},
      {"experience", experience == control.monsterTally.experience},
      {"killsWithinSpawned", killsWithinSpawned},
      {"wonAllSpawnedNoneAlive", !won || (control.waveSpawner.AllSpawned() && tally.alive.empty())},
      {"eliteAtMark2", CameAtMark(tally.eliteMark, 0.5, progress >= 0.5f, figures.frameProgress)},
      {"bossAtMark4", CameAtMark(tally.bossMark, 1.0, progress >= 1.f, figures.frameProgress)},
  };
  // "all" is added after the loop, so it sums up the named checks without reading itself.
  bool all = true;
  for (const auto& [name, ok] : identities.items()) all = all && ok.get<bool>();
  identities["all"] = all;

  // The wave index counts from 0, hence the + 1 for wavesReached. carriagesAdded leaves out one
  // unit of the peak, so a peak of 4 gives 3, and a peak of 0 is held at 0 instead of -1.
  return {
      {"coins", coins},
      {"winReward", winReward},
      {"GainedCoinNum", gained},
      {"balanceBefore", figures.balanceBefore},
      {"balanceAfter", figures.balanceAfter},
      {"waves", control.waveSpawner.WaveCount()},
      {"wavesReached", control.waveSpawner.currentStageWaveIndex + 1},
      {"spawned", spawned},
      {"killed", killed},
      {"kills", control.monsterTally.kills},
      {"eliteTime", tally.eliteTime},
      {"bossTime", tally.bossTime},
      {"peakAlive", control.monsterTally.peakMonsters},
      {"damageByFamily", damage},
      {"damageByFamilyAndPath", damageByPath},
      {"crits", crits},
      {"monsterDamageTaken", control.monsterTally.damageTaken},
      {"experience", experience},
      {"killExperience", control.monsterTally.experience},
      {"levelReached", control.currentBattlingLevel},
      {"levelUpTimes", tally.levelUpTimes},
      {"offers", offers},
      {"picks", tally.picks},
      {"SelectedBuffList", selected},
      {"scriptMisses", figures.scriptMisses},
      {"carriagesAdded", std::max(0, figures.peakUnits - 1)},
      {"identities", identities},
  };
}

}  // namespace Ombrel::App
