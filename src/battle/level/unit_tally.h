#pragma once
// The figures of one battle's train and shots that the simulator sums up: hits and damage dealt
// per weapon family, damage taken, destructions and repairs per carriage, and the most shots in
// flight at once.
#include <algorithm>
#include <map>

namespace Ombrel {

struct UnitTally {
  struct Family {
    int hits = 0;
    double damageDealt = 0;
  };
  struct Carriage {
    int equipId = 0;
    double damageTaken = 0;
    int destructions = 0;
    int repairs = 0;
  };

  std::map<int, Family> families;     // by equipment id
  std::map<int, Carriage> carriages;  // by carriage index
  int shotsInFlight = 0;
  int peakShots = 0;

  void OnHit(int equipId, double damage) {
    Family& f = families[equipId];
    ++f.hits;
    f.damageDealt += damage;
  }
  void OnDamageTaken(int carriageIndex, int equipId, double damage) { At(carriageIndex, equipId).damageTaken += damage; }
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
