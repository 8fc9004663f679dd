#include "data/player/user_data.h"

#include <fmt/format.h>

#include <random>

#include "base/events/game_events.h"
#include "framework/event/event_pool.h"

namespace Ombrel::Data {

void CurrentEquipInfo::Viewed() {
  if (!isNew) return;
  isNew = false;
  fw::ModuleRegistry::Get<fw::EventPool>().Fire(this, RefreshArmyEventArgs::Create());
}

UserData::UserData() : userID(NewGuidText()) {
  rewardItemDataDic.Set(EnumRewardItem::Coin, 0);
  rewardItemDataDic.Set(EnumRewardItem::Diamond, 0);
  for (GuideStep step : {GuideStep::Battle, GuideStep::FocusFire, GuideStep::CaptainSkillLevelUp,
                         GuideStep::EquipLevelUp})
    GuideInfo.Set(step, false);
}

std::string RewardItemInfo::ToString() const {
  return fmt::format("type:{0}, subId:{1}, num:{2}, weight:{3}", type, subId, num, weight);
}

std::string NewGuidText() {
  // The save's identity only: it needs to be unique, not reproducible, so it does not use the
  // game's seeded streams.
  static std::mt19937_64 engine{std::random_device{}()};
  uint64_t hi = engine(), lo = engine();
  hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
  lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // variant 10xx
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xffff,
                     hi & 0xffff, lo >> 48, lo & 0xffffffffffffULL);
}

}  // namespace Ombrel::Data
