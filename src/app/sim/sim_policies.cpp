/*
 * Stands in for the battle's display and forms so that a run needs no player. SimDisplay counts
 * calls and logs most of them. SimForms picks from each offer at once but keeps the pick in
 * pendingChoice_, which BeforeFrame later fires as the answer. A settlement is recorded, its gold
 * credited and the battle sent to Stop.
 */
#include "app/sim/sim_policies.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/stage_data.h"
#include "engine/random/random_streams.h"
#include "framework/event/event_pool.h"
#include "shell/entry/game_entry.h"

namespace Ombrel::App {

// The counter's key is the call's first word, so "UpdateCoinValue 50" and "UpdateCoinValue 80"
// both count under UpdateCoinValue while the log keeps the full text.
void SimDisplay::Note(const std::string& call, std::optional<eng::Vec2> at) {
  ++calls_[call.substr(0, call.find(' '))];
  log_(at ? fmt::format("display {} {:.1f} {:.1f}", call, at->x, at->y) : "display " + call);
}

void SimForms::OpenMainForm(LevelControl*) {
  log_("form 101");
  fw::ModuleRegistry::Get<fw::EventPool>().Fire(this, OpenMainFormSuccessEventArgs::Create());
}

void SimForms::OpenSelectBuffForm(const std::vector<Data::BuffData*>& offer) {
  std::vector<Data::BuffData*> chosen;
  if (!offer.empty() && picker_ != BuffPicker::None) {
    if (picker_ == BuffPicker::First) {
      chosen.push_back(offer.front());
    } else if (picker_ == BuffPicker::Script) {
      Data::BuffData* pick = offer.front();
      // The script moves on even when its id is not offered. With script 7, 9 and offers {3, 7}
      // then {4, 5}, the picks are 7 and 4, with one miss for 9.
      if (nextScripted_ < script_.size()) {
        const int wanted = script_[nextScripted_++];
        auto it = std::find_if(offer.begin(), offer.end(),
                               [wanted](Data::BuffData* b) { return b->Id() == wanted; });
        if (it != offer.end())
          pick = *it;
        else {
          ++scriptMisses_;
          log_(fmt::format("script miss {}", wanted));
        }
      }
      chosen.push_back(pick);
    } else {
      std::vector<Data::BuffData*> pool = offer;
      chosen = Data::DataPlayer::RandomSelectNBuffData(pool, 1, eng::RandomStreams::Get("offers"));
    }
  }
  log_(fmt::format("form 111 offer {} pick {}", offer.size(),
                   chosen.empty() ? 0 : chosen.front()->Id()));
  // An empty choice still sets the optional, so BeforeFrame answers an offer with no pick too.
  pendingChoice_ = std::move(chosen);
}

void SimForms::OpenSettlementForm(bool isWin, const Data::StageData* stage, int gainedCoins) {
  settlement_ = SettlementRecord{isWin, stage ? stage->Id() : 0, gainedCoins};
  // The settlement form credits the battle's gold at its opening, won or lost.
  if (GameEntry::Data && GameEntry::Data->HasData("Ombrel.Data.DataPlayer"))
    GameEntry::Data->GetData<Data::DataPlayer>()->AddRewardItem(EnumRewardItem::Coin, gainedCoins,
                                                                true);
  log_(fmt::format("form 113 win {} stage {} coins {}", isWin, settlement_->stageId, gainedCoins));
  fw::ModuleRegistry::Get<fw::EventPool>().Fire(
      this, ChangeBattleStateEventArgs::Create(BattleState::Stop));
}

void SimForms::BeforeFrame() {
  if (!pendingChoice_) return;
  fw::ModuleRegistry::Get<fw::EventPool>().Fire(
      this, FinishSelectBattleBuffEventArgs::Create(*pendingChoice_));
  // Cleared after firing, so that one offer gets one answer.
  pendingChoice_.reset();
}

}  // namespace Ombrel::App
