#pragma once
// A weapon family's numbers and switches for one battle: made from the family's equipment record
// at the battle's start, changed only by picked buffs. Each family's set derives from it and
// offers its rated numbers (EAValue fields v<Name>) as read-only <Name>() values.
namespace Ombrel {

namespace Data {
class BuffData;
class EquipData;
}  // namespace Data
class IEquipAttributeHost;

class EquipAttributeBase {
 public:
  // A rated number: Value = BaseValue x RateValue. Buffs add to RateValue, so a buff of 0.2
  // raises the number by a fifth of its base; BaseValue stays as made.
  struct EAValue {
    EAValue(float baseValue, float rateValue) : BaseValue(baseValue), RateValue(rateValue) {}
    float Value() const { return BaseValue * RateValue; }
    float BaseValue;
    float RateValue;
  };

  EquipAttributeBase(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);
  virtual ~EquipAttributeBase() = default;
  EquipAttributeBase(const EquipAttributeBase&) = delete;
  EquipAttributeBase& operator=(const EquipAttributeBase&) = delete;

  // A picked buff, offered to every set: when the battle has taken it, the family's case for the
  // id (ApplyBuff) runs.
  virtual void GetNewBuff(int buffId);

  IEquipAttributeHost* levelControl;
  const Data::EquipData* equipData;

 protected:
  // One case per id the family knows, reading the buff's values; other ids do nothing. The base
  // knows none.
  virtual void ApplyBuff(int /*buffId*/, const Data::BuffData& /*data*/) {}
  // EquipValues[index] of the family's record; a missing record or entry is logged and reads 0.
  float EV(int index) const;
  // BuffValue[index] of a buff record; a missing entry is logged and reads 0.
  static float BV(const Data::BuffData& data, int index);
  // A count from a table value: truncated toward zero, held inside the int range.
  static int ToCount(float value);
  // One carriage of equipId for each i = 0, 1, ... with i < count.
  void AddCarriages(int equipId, float count);
  void AddCarriage(int equipId);
};

}  // namespace Ombrel
