#pragma once
// One battle level and the experience needed to rise from it.
#include "data/tables/dr_hero_level.h"

namespace Ombrel::Data {

class HeroLevelData {
 public:
  explicit HeroLevelData(const DRHeroLevel* row) : dRHeroLevel(row) {}
  int Id() const { return dRHeroLevel->Id(); }
  int Exp() const { return dRHeroLevel->Exp(); }

  const DRHeroLevel* dRHeroLevel;
};

}  // namespace Ombrel::Data
