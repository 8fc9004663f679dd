#pragma once
// What a weapon family's attribute set asks of the running battle when a buff is picked. The
// battle controller implements it, so the sets need nothing from the rooms above them.
namespace Ombrel {

namespace Data {
class BuffData;
}

// A buff the battle has taken: its record and how many times it was taken.
struct GainedBuff {
  const Data::BuffData* data = nullptr;
  int count = 0;
};

class IEquipAttributeHost {
 public:
  virtual ~IEquipAttributeHost() = default;
  // Whether the battle has taken buffId; buffValue := (its record, its count), else (none, 0).
  virtual bool CheckBuffUseful(int buffId, GainedBuff& buffValue) const = 0;
  // Adds one carriage of this weapon family to the train.
  virtual void CreateTrainCarriage(int equipId) = 0;
};

}  // namespace Ombrel
