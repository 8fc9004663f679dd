/*
 * Plays stage after stage on one host and sums up the battles, the stages and the whole run as
 * JSON. Run brings the host up to the level, hides the forms, then repeats three steps: note what
 * the player owns, fight through a fresh SimRunner, spend the gold. What is owned is read from the
 * same DataPlayer that the purchases are made on, so gold spent after a lost battle can help the
 * next try. BattleLine cuts a battle's summary down to one line, and StageHealth gives the damage
 * a stage asks for. The summary is put together once, at the end, also after a failure.
 */
#include "app/sim/sim_campaign.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "app/probe/probe_runner.h"
#include "app/sim/sim_runner.h"
#include "app/sim/sim_spending.h"
#include "base/data_module/data_component.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/battling_unit.h"
#include "battle/route/battle_route.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "data/stores/combat/data_equip_level.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/data_monster.h"
#include "data/stores/combat/monster_data.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "shell/entry/game_entry.h"

namespace Ombrel::App {

namespace {

// Rounded to 1/scale, so the summary reads the same on every run and machine.
double Rounded(double v, double scale = 100) { return std::round(v * scale) / scale; }

// The train's state at the last battle frame it stood on the field.
struct TrainMargin {
  double healthLeft = 0;  // the share of the train's health left, 0 to 1
  // The level's time multiplied by the share of the route still ahead; 0 until the frame hook has
  // run.
  double routeSecondsLeft = 0;
};

// Locked weapons are left out rather than listed with a level. The ids become strings because JSON
// keys must be.
nlohmann::json OwnedProgress(const Data::DataPlayer& player) {
  nlohmann::json weapons = nlohmann::json::object();
  for (const auto& [id, info] : player.userData.currentEquipInfoDic)
    if (info.isUnlock) weapons[std::to_string(id)] = info.level;
  int nodes = 0;
  for (const auto& [id, unlocked] : player.userData.captainSkillDic) nodes += unlocked ? 1 : 0;
  return {{"weaponLevels", weapons}, {"captainNodes", nodes}};
}

// One battle's lines of the stage summary, from the single battle's summary.
nlohmann::json BattleLine(const nlohmann::json& s, const TrainMargin& margin,
                          const nlohmann::json& owned) {
  // The summary is const, so [] can not add a missing key: "battle" and "identitiesHold" must be
  // there. "battle" may be null, and then gold, damage and level fall back to 0, 0 and 1 and the
  // kills to null.
  const nlohmann::json& b = s["battle"];
  nlohmann::json damage = nlohmann::json::object();
  double total = 0;
  if (b.is_object())
    for (const auto& [family, row] : b["damageByFamilyAndPath"].items()) {
      const double d = row.value("total", 0.0);
      if (family == "0") continue;  // damage without a source family
      damage[family] = Rounded(d);
      total += d;
    }
  // The rate is taken from the unrounded total. With 120.456 damage from family "3", 50 from
  // family "0" and 60 seconds, the line has damage 120.46 and reachedDps 2.01; the 50 counts in
  // neither.
  const double seconds = s.value("battleSeconds", 0.0);
  nlohmann::json line = {
      {"result", s.value("result", std::string("?"))},
      {"battleSeconds", Rounded(seconds)},
      {"gold", b.is_object() ? b.value("GainedCoinNum", 0) : 0},
      {"kills", b.is_object() ? nlohmann::json{{"normal", b["killed"]["normal"]["total"]},
                                               {"elite", b["killed"]["elite"]},
                                               {"boss", b["killed"]["boss"]}}
                              : nlohmann::json(nullptr)},
      {"levelReached", b.is_object() ? b.value("levelReached", 1) : 1},
      {"damageByFamily", damage},
      {"damage", Rounded(total)},
      {"reachedDps", Rounded(seconds > 0 ? total / seconds : 0)},
      {"trainHealthLeft", Rounded(margin.healthLeft, 1000)},
      {"routeSecondsLeft", Rounded(margin.routeSecondsLeft)},
      {"identitiesHold", s["identitiesHold"]},
      {"wallSeconds", Rounded(s.value("wallSeconds", 0.0))},
  };
  // Merges "weaponLevels" and "captainNodes" into the line, beside the battle's own keys.
  line.update(owned);
  return line;
}

// The campaign shows nothing and its battles talk to policies, not forms: the forms' canvases
// (the tutorial's mask, say) are put away, since laying them out and testing them for touches
// would take a third of every frame.
void PutFormsAway(eng::World& world) {
  // The objects are collected first and switched off after the walk, so nothing changes its active
  // state while the world is being walked.
  std::vector<eng::GameObject*> roots;
  world.ForEachObject([&](eng::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    std::vector<eng::ui::Canvas*> canvases;
    o.GetComponents(canvases);
    for (eng::ui::Canvas* c : canvases)
      if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(&o);
  });
  for (eng::GameObject* o : roots) o->SetActive(false);
}

}  // namespace

// Sums the waves, adds the elite and the boss, and applies the stage's difficulty last, to all of
// them. 10 monsters of 50 HP at wave difficulty 1.5 make 750; an elite of 200 makes 950; stage
// difficulty 2 gives 1900. A missing wave or monster adds nothing.
double StageHealth(int stageId) {
  if (!GameEntry::Data) return 0;
  const auto* levels = GameEntry::Data->GetData<Data::DataLevel>();
  const auto* monsters = GameEntry::Data->GetData<Data::DataMonster>();
  const Data::StageData* stage = levels ? levels->GetStageData(stageId) : nullptr;
  if (!stage || !monsters) return 0;
  auto hp = [&](int id) {
    const Data::MonsterData* m = monsters->GetMonsterData(id);
    return m ? double(m->HP()) : 0.0;
  };
  double health = 0;
  for (int waveId : stage->WaveId()) {
    const Data::WavesData* wave = levels->GetWavesData(waveId);
    if (!wave) continue;
    for (auto [position, count] : wave->SpawnConfig())
      health += count * hp(stage->GetSpawnMonster(position)) * wave->WaveDifficulty();
  }
  // The elite and the boss are asked for only when the stage lists some; WaveDifficulty does not
  // apply to them.
  if (!stage->Elites().empty()) health += hp(stage->GetElite());
  if (!stage->Bosses().empty()) health += hp(stage->GetBoss());
  return health * stage->Difficulty();
}

bool SimCampaign::Run(std::string& error) {
  // Both clocks start before the stores load, so the reported seconds include the start-up.
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  nlohmann::json stages = nlohmann::json::array();
  StartUpToLevel(host_, options_.dt);  // the stores load on the way
  // Done once, after the start-up: it reaches the root canvases active at this moment.
  PutFormsAway(host_.world());
  int battles = 0;
  int stageReached = 0;
  bool campaignWon = false;
  std::string stop;     // why the campaign ended before its last stage was won
  bool failed = false;  // a store was missing or a battle could not start
  auto* player = GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
  auto* levels = GameEntry::Data ? GameEntry::Data->GetData<Data::DataLevel>() : nullptr;
  auto* equipLevels = GameEntry::Data ? GameEntry::Data->GetData<Data::DataEquipLevel>() : nullptr;
  auto* tree = GameEntry::Data ? GameEntry::Data->GetData<Data::DataCaptainSkillTree>() : nullptr;
  // A missing store sets stop, which keeps the loop below from running, so its uses of player and
  // the tables need no checks of their own.
  if (!player || !levels || !equipLevels || !tree) {
    error = "the player or table stores are not loaded";
    stop = error;
    failed = true;
  }
  // With a maxStage of 20, an option of 5 gives 5, while 35 or an unset 0 gives 20.
  const int lastStage =
      levels ? (options_.lastStage > 0 ? std::min(options_.lastStage, levels->maxStage)
                                       : levels->maxStage)
             : 0;
  int stage = player ? player->userData.currentHighestStage : 0;
  while (stop.empty() && stage <= lastStage) {
    stageReached = stage;
    nlohmann::json lines = nlohmann::json::array();
    nlohmann::json winning = nullptr;
    int goldEarned = 0, goldSpent = 0, purchases = 0;
    for (int attempt = 1; attempt <= options_.tries && winning.is_null(); ++attempt) {
      SimOptions battle = options_;
      // Only the stage differs from the campaign's options, so every battle is given the same
      // seed.
      battle.stage = stage;
      SimRunner runner(host_, battle, SimScenario{});
      TrainMargin margin;
      runner.SetFrameHook([&](const LevelControl& control, double) {
        // Each call overwrites the margin, so the last one counts. A destroyed unit adds no health
        // but still its MaxHp: one unit at 50 of 100 and a destroyed one of 300 give 50 / 400 =
        // 0.125. With no battling units, healthLeft keeps its earlier value.
        double hp = 0, most = 0;
        for (EntityUnitLogicBase* unit : control.Units())
          if (const BattlingUnit* u = unit->Battling()) {
            hp += unit->InDestroyed ? 0.0 : std::max(0.0f, u->CurrentHp);
            most += u->MaxHp;
          }
        if (most > 0) margin.healthLeft = hp / most;
        margin.routeSecondsLeft =
            std::max(0.0, double(control.levelAllTime) * (1.0 - double(control.RouteProgress())));
      });
      // Must be read before the battle and the spending, so the line shows the levels the battle
      // was fought with and not those bought after it.
      const nlohmann::json owned = OwnedProgress(*player);
      if (!runner.Run(error)) {
        stop = "stage " + std::to_string(stage) + " could not start: " + error;
        failed = true;
        break;
      }
      ++battles;
      nlohmann::json line = BattleLine(runner.summary(), margin, owned);
      goldEarned += line["gold"].get<int>();
      const std::vector<Purchase> bought = SpendGold(options_.policy, *player, *equipLevels, *tree);
      for (const Purchase& p : bought) goldSpent += p.cost;
      purchases += int(bought.size());
      line["bought"] = int(bought.size());
      // Copied before the line is moved away; a winning line that is not null also ends the tries.
      if (line["result"] == "won") winning = line;
      lines.push_back(std::move(line));
    }
    const double needed = StageHealth(stage) / double(BattleRoute::kLevelAllTime);
    nlohmann::json row = {{"stage", stage},
                          {"tries", int(lines.size())},
                          {"won", !winning.is_null()},
                          {"goldEarned", goldEarned},
                          {"goldSpent", goldSpent},
                          {"purchases", purchases},
                          {"goldAfter", player->GetRewardItemNum(EnumRewardItem::Coin)},
                          {"stageHealth", Rounded(StageHealth(stage))},
                          {"neededDps", Rounded(needed)},
                          {"battles", lines}};
    // The stage's figures are the winning battle's (the last one's when it was never won).
    const nlohmann::json& fought =
        winning.is_null() ? (lines.empty() ? nlohmann::json() : lines.back()) : winning;
    // When not even the first try could start, there is no line to copy from and the row goes
    // without these keys.
    for (const char* key :
         {"battleSeconds", "kills", "levelReached", "damageByFamily", "reachedDps", "weaponLevels",
          "captainNodes", "trainHealthLeft", "routeSecondsLeft"})
      if (fought.is_object()) row[key] = fought[key];
    stages.push_back(std::move(row));
    // Comes after the row is stored and before the test for a loss, so a battle that could not
    // start leaves its stage in the summary and is not reported as lost.
    if (!stop.empty()) break;
    if (winning.is_null()) {
      stop = "stage " + std::to_string(stage) + " was lost " + std::to_string(options_.tries) +
             " times";
      break;
    }
    if (stage == lastStage) {
      // Winning a lastStage set below maxStage ends the run with campaignWon false and "stopped"
      // null.
      campaignWon = lastStage == levels->maxStage;
      break;
    }
    ++stage;
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  // The processor seconds too: on a busy machine the wall seconds say little about the speed.
  const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  summary_ = {
      {"inputs",
       {{"seed", options_.seed},
        {"tries", options_.tries},
        {"policy", options_.policy == SpendPolicy::Greedy ? "greedy" : "none"},
        {"dt", options_.dt},
        {"lastStage", lastStage}}},
      {"battles", battles},
      {"stageReached", stageReached},
      {"campaignWon", campaignWon},
      {"stopped", stop.empty() ? nlohmann::json(nullptr) : nlohmann::json(stop)},
      {"wallSeconds", Rounded(wall)},
      {"cpuSeconds", Rounded(cpu)},
      {"log", ProbeRunner::LogCounts()},
      {"stages", stages},
  };
  // A campaign that ends on a lost stage still returns true; the summary's "stopped" tells why it
  // ended.
  return !failed;
}

}  // namespace Ombrel::App
