#pragma once
// One monster: stats, tier text and background of the information form.
#include <map>
#include <string>
#include <vector>

#include "data/tables/dr_monster.h"

namespace Ombrel::Data {

class MonsterData {
 public:
  explicit MonsterData(const DRMonster* row);

  int Id() const { return dRMonster->Id(); }
  // 1 normal, 2 elite, 3 boss.
  int Type() const { return dRMonster->Type(); }
  const std::string& Icon() const { return dRMonster->Icon(); }
  const std::string& Name() const { return dRMonster->Name(); }
  const std::string& Introduction() const { return dRMonster->Introduction(); }
  int MonsterEntityId() const { return dRMonster->MonsterEntityId(); }
  int Atk() const { return dRMonster->Atk(); }
  int ProjectileEntityId() const { return dRMonster->ProjectileEntityId(); }
  int ProjectileSpeed() const { return dRMonster->ProjectileSpeed(); }
  int ProjectileRotation() const { return dRMonster->ProjectileRotation(); }
  int HP() const { return dRMonster->HP(); }
  int Exp() const { return dRMonster->Exp(); }
  // Buff ids whose descriptions the information form lists.
  const std::vector<int>& Buff() const { return dRMonster->Buff(); }

  // "normal", "elite", "boss" and "normal_bg", "elite_bg", "boss_bg" by Type; another Type throws.
  const std::string& TierText() const;
  const std::string& BgSprite() const;
  // Row Range / 100, MoveSpd / 100, AtkSpd / 1000 (seconds).
  float Range() const { return dRMonster->Range() / 100.0f; }
  float MoveSpeed() const { return dRMonster->MoveSpd() / 100.0f; }
  float AtkDuration() const { return dRMonster->AtkSpd() / 1000.0f; }

  const DRMonster* dRMonster;
  std::map<int, std::string> MonsterType2Text;
  std::map<int, std::string> MonsterType2BgSprite;
};

}  // namespace Ombrel::Data
