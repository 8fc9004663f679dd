#pragma once
// The forms the battle opens, as the battle sees them: by default the game's forms, opened by id
// with their open parameters; the simulator installs policies that stand in for them.
#include <memory>
#include <vector>

namespace Ombrel {

namespace Data {
class BuffData;
class StageData;
}  // namespace Data

class LevelControl;

class IBattleForms {
 public:
  virtual ~IBattleForms() = default;
  virtual void OpenMainForm(LevelControl* levelControl) = 0;                       // form 101
  virtual void OpenGuideForm() = 0;                                                // form 115
  virtual void OpenSelectBuffForm(const std::vector<Data::BuffData*>& offer) = 0;  // form 111
  virtual void OpenSettlementForm(bool isWin, const Data::StageData* stage,
                                  int gainedCoins) = 0;  // form 113
};

class BattleForms {
 public:
  // The opener for the rest of the run (null: none); returns the previous one.
  static std::shared_ptr<IBattleForms> Install(std::shared_ptr<IBattleForms> forms);
  static IBattleForms& Get();
};

}  // namespace Ombrel
