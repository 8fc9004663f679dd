#pragma once
// A unit of the train: shown from its spawn record, it joins the train through the record's
// callback and stands on its place, which the controller moves along the route. It takes part in
// the battle's pause. (Aiming, the attack cycle, damage and repair come with the weapons.)
#include "battle/level/entity_logic_with_level_control.h"
#include "shell/framework/entity/pause.h"

namespace Ombrel {

class EntityDataUnit;

class EntityUnitLogicBase : public EntityLogicWithLevelControl, public IPause {
 public:
  std::string_view TypeName() const override { return "EntityUnitLogicBase"; }

  EntityDataUnit* entityDataUnit = nullptr;
  int carriageIndex = 0;
  bool InDestroyed = false;

  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  void ApplyGameSpeed() override;

  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  // Places the unit where its carriage index stands on the route now.
  void UpdatePos();
  void SetCarriageIndex(int index) { carriageIndex = index; }
  // The route's end: the carriage stops its moving animation.
  virtual void CarriageStop() {}

 private:
  bool isPause_ = false;
};

// Registers the unit logic classes under their names ("Ombrel.EntityUnitLogicBase", and the
// captain's "Ombrel.EntityUnit100" until its weapon registers its own).
void RegisterTrainUnits();

}  // namespace Ombrel
