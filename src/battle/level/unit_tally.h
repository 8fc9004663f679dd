#pragma once
// The figures of one battle's train and shots that the simulator sums up: hits, damage dealt and
// kills per weapon family, damage taken, destructions and repairs per carriage, and the most shots
// in flight at once.
#include <algorithm>
#include <array>
#include <map>

#include "battle/records/battle_enums.h"

namespace Ombrel {

struct UnitTally {
  struct Family {
    int hits = 0;
    double damageDealt = 0;
  };
  // Every hit on a monster by the family that dealt it, whatever its path.
  struct FamilyDamage {
    std::array<double, 5> byPath{};  // indexed by DamagePath
    int hits = 0;
    int crits = 0;
    int kills = 0;  // monsters this family's hit left dead
  };
  struct Carriage {
    int equipId = 0;
    double damageTaken = 0;
    int destructions = 0;
    int repairs = 0;
  };

  std::map<int, Family> families;              // by equipment id
  std::map<int, Carriage> carriages;           // by carriage index
  std::map<int, FamilyDamage> damageByFamily;  // by the source's equipment id (0: none)
  int shotsInFlight = 0;
  int peakShots = 0;

  void OnHit(int equipId, double damage) {
    Family& f = families[equipId];
    ++f.hits;
    f.damageDealt += damage;
  }
  void OnMonsterDamaged(int equipId, DamagePath path, double damage, bool critical) {
    FamilyDamage& f = damageByFamily[equipId];
    f.byPath[size_t(path)] += damage;
    ++f.hits;
    if (critical) ++f.crits;
  }
  void OnMonsterKilled(int equipId) { ++damageByFamily[equipId].kills; }
  void OnDamageTaken(int carriageIndex, int equipId, double damage) {
    At(carriageIndex, equipId).damageTaken += damage;
  }
  void OnDestroyed(int carriageIndex, int equipId) { ++At(carriageIndex, equipId).destructions; }
  void OnRepaired(int carriageIndex, int equipId) { ++At(carriageIndex, equipId).repairs; }
  void OnShotShown() { peakShots = std::max(peakShots, ++shotsInFlight); }
  void OnShotHidden() { shotsInFlight = std::max(0, shotsInFlight - 1); }

 private:
  Carriage& At(int carriageIndex, int equipId) {
    Carriage& c = carriages[carriageIndex];
    c.equipId = equipId;
    return c;
  }
};

}  // namespace Ombrel
