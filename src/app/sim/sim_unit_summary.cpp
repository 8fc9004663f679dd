/*
 * Copies the train's tally into JSON, with the weapon families keyed by id, the carriages as a
 * list, and the hits of all families summed into one total.
 */
#include "app/sim/sim_unit_summary.h"

#include <cmath>
#include <string>

#include "battle/level/unit_tally.h"

namespace Ombrel::App {

namespace {
// Two decimals, so the summary reads the same on every run and machine.
double Rounded(double v) { return std::round(v * 100) / 100; }
}  // namespace

nlohmann::json UnitSummary(const UnitTally& tally, int peakEntities) {
  int hits = 0;
  nlohmann::json families = nlohmann::json::object();
  for (const auto& [equipId, f] : tally.families) {
    hits += f.hits;
    // Rounding is applied only to the written figure, so the tally keeps its full value: 12.3456
    // is written as 12.35.
    families[std::to_string(equipId)] = {{"hits", f.hits}, {"damageDealt", Rounded(f.damageDealt)}};
  }
  // Each row carries its own carriage index, so a reader need not rely on the position in the
  // list.
  nlohmann::json carriages = nlohmann::json::array();
  for (const auto& [index, c] : tally.carriages)
    carriages.push_back({{"carriage", index},
                         {"equip", c.equipId},
                         {"damageTaken", Rounded(c.damageTaken)},
                         {"destructions", c.destructions},
                         {"repairs", c.repairs}});
  return {{"hits", hits},
          {"families", families},
          {"carriages", carriages},
          {"peakShots", tally.peakShots},
          {"peakEntities", peakEntities}};
}

}  // namespace Ombrel::App
