/*
 * Loads battle levels by id and works out the greatest id, which GetMaxLevel then returns.
 */
#include "data/stores/combat/data_hero_level.h"

#include <algorithm>

namespace Ombrel::Data {

void DataHeroLevel::OnPreload() { LoadDataTable("HeroLevel"); }

void DataHeroLevel::OnLoad() {
  drHeroLevel = GetLoadedTable<DRHeroLevel>();
  dicHeroLevelData.Clear();
  for (DRHeroLevel* row : drHeroLevel.GetAllDataRows())
    dicHeroLevelData.Add(row->Id(), std::make_unique<HeroLevelData>(row));
  // This check must come before front(), which needs at least one record.
  if (dicHeroLevelData.Count() == 0)
    throw fw::FrameworkException("HeroLevel has no rows: there is no last level.");
  // Starting from a loaded id discards the maximum of an earlier load.
  maxLevel = dicHeroLevelData.Values().front()->Id();
  for (HeroLevelData* record : dicHeroLevelData.Values())
    maxLevel = std::max(maxLevel, record->Id());
}

void DataHeroLevel::OnUnload() {
  Tables().DestroyDataTable<DRHeroLevel>();
  drHeroLevel = {};
  dicHeroLevelData.Clear();
}

}  // namespace Ombrel::Data
