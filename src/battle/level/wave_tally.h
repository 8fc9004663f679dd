#pragma once
// The figures of one battle's course that the simulator sums up: battle time, the map coins, the
// monsters spawned and killed by kind and wave, when the elite and the boss came, the level-ups,
// every offer and pick, and the carriages the picks added.
#include <map>
#include <utility>
#include <vector>

namespace Ombrel {

enum class MonsterKind { Normal = 0, Elite = 1, Boss = 2 };

struct WaveTally {
  struct Coin {
    double time = 0;
    int gold = 0;
  };
  struct Offer {
    double time = 0;
    int level = 0;
    std::vector<int> buffIds;
  };
  struct Spawned {
    MonsterKind kind = MonsterKind::Normal;
    int wave = 0;
  };

  double time = 0;  // battle seconds since the start
  std::vector<Coin> coins;
  std::map<std::pair<int, int>, int> spawned;  // (kind, wave) -> count
  std::map<std::pair<int, int>, int> killed;   // (kind, wave) -> count
  double eliteTime = -1;
  double bossTime = -1;
  double eliteMark = -1;  // route progress when the elite came
  double bossMark = -1;
  std::vector<double> levelUpTimes;
  std::vector<Offer> offers;
  std::vector<int> picks;
  int carriagesAdded = 0;
  std::map<int, Spawned> alive;  // by entity serial id

  void OnSpawned(int serial, MonsterKind kind, int wave) {
    alive[serial] = {kind, wave};
    ++spawned[{int(kind), wave}];
  }
  void OnRemoved(int serial) {
    auto it = alive.find(serial);
    if (it == alive.end()) return;
    ++killed[{int(it->second.kind), it->second.wave}];
    alive.erase(it);
  }
};

}  // namespace Ombrel
