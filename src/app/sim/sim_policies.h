#pragma once
// The simulator's stand-ins for the forms, behind the battle's own interfaces: a battle display
// that records every call on it, and form policies (the buff choice picks and answers the next
// frame, the settlement records its parameter and returns the battle to Stop, the rest do
// nothing).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/sim_options.h"
#include "battle/level/battle_forms.h"
#include "battle/level/battling_display.h"

namespace Ombrel::App {

// Receives one line for the event log.
using SimLog = std::function<void(const std::string&)>;

class SimDisplay final : public IBattlingDisplay {
 public:
  explicit SimDisplay(SimLog log) : log_(std::move(log)) {}

  void ShowCrossHair(eng::Vec2 p) override { Note("ShowCrossHair", p); }
  void UpdateCrossHairPos(eng::Vec2 p) override { ++calls_["UpdateCrossHairPos"]; }
  void HideCrossHair() override { Note("HideCrossHair"); }
  void FinishFocusFireGuide() override { Note("FinishFocusFireGuide"); }
  void UpdateProgressValue(float progress) override {
    ++calls_["UpdateProgressValue"];
    lastProgress_ = progress;
  }
  void UpdateCoinValue(int coins) override { Note("UpdateCoinValue " + std::to_string(coins)); }
  void UpdateExpValue(int level, float fraction) override {
    Note("UpdateExpValue " + std::to_string(level));
  }
  void ShowBossCome() override { Note("ShowBossCome"); }

  const std::map<std::string, long>& calls() const { return calls_; }
  float lastProgress() const { return lastProgress_; }

 private:
  void Note(const std::string& call, std::optional<eng::Vec2> at = std::nullopt);

  SimLog log_;
  std::map<std::string, long> calls_;
  float lastProgress_ = 0;
};

struct SettlementRecord {
  bool isWin = false;
  int stageId = 0;
  int gainedCoins = 0;
};

class SimForms final : public IBattleForms {
 public:
  SimForms(BuffPicker picker, SimLog log) : picker_(picker), log_(std::move(log)) {}
  // The script picker's picks, taken in order: the next id when it is offered, else the offer's
  // first (noted as a miss); the offer's first once the script has run out.
  void SetScript(std::vector<int> buffIds) { script_ = std::move(buffIds); }
  int scriptMisses() const { return scriptMisses_; }

  // The main form reports its opening, which takes the loading screen away.
  void OpenMainForm(LevelControl*) override;
  void OpenGuideForm() override { log_("form 115"); }
  void OpenSelectBuffForm(const std::vector<Data::BuffData*>& offer) override;
  void OpenSettlementForm(bool isWin, const Data::StageData* stage, int gainedCoins) override;

  // Called once a frame before it runs: fires the buff choice's answer a frame after it opened.
  void BeforeFrame();
  const std::optional<SettlementRecord>& settlement() const { return settlement_; }

 private:
  BuffPicker picker_;
  SimLog log_;
  std::vector<int> script_;
  size_t nextScripted_ = 0;
  int scriptMisses_ = 0;
  std::optional<std::vector<Data::BuffData*>> pendingChoice_;
  std::optional<SettlementRecord> settlement_;
};

}  // namespace Ombrel::App
