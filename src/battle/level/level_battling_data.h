#pragma once
// The running battle's data inside the controller, read directly by the battle's entities.
#include <map>
#include <utility>

#include "battle/records/battle_record_types.h"

namespace Ombrel {

namespace Data {
class BuffData;
}

enum class DamageTag;

struct LevelBattlingData {
  std::map<int, EntityMonsterLogicBase*> dicMonsters;  // shown monsters by entity serial id
  std::map<int, EntityMapCoin*> dicMapCoin;            // the three map coins by index 0 to 2
  bool isPause = false;
  float gameSpeed = 1;  // 0 while paused
  std::map<int, Data::BuffData*> buffPool;
  std::map<int, std::pair<Data::BuffData*, int>> gainedBuffDic;
  std::map<int, int> dicTagEffect;  // made with each battle, never filled
  int GainedCoinNum = 0;
};

}  // namespace Ombrel
