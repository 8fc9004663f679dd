#pragma once
// The figures of one battle's monsters that the simulator sums up: kills, the damage they took,
// the experience their deaths gave and the most monsters on the field at once.
#include <algorithm>

namespace Ombrel {

struct MonsterTally {
  int kills = 0;
  double damageTaken = 0;
  int experience = 0;
  int onField = 0;
  int peakMonsters = 0;

  void OnShown() { peakMonsters = std::max(peakMonsters, ++onField); }
  void OnRemoved() { onField = std::max(0, onField - 1); }
  void OnDamageTaken(double damage) { damageTaken += damage; }
  void OnKilled(int exp) {
    ++kills;
    experience += exp;
  }
};

}  // namespace Ombrel
