#pragma once
// A floating number's spawn record: the text and its colour.
#include <string>

#include "battle/records/entity_data_with_level_control.h"

namespace Ombrel {

class EntityDataNumberWords : public EntityDataWithLevelControl {
 public:
  std::string NumberText;
  eng::Color TextColor = eng::Color::White();

  // Placed at (startPos, 0) with no rotation.
  static EntityDataNumberWords* Create(Ombrel::LevelControl* levelControl, std::string text,
                                       eng::Color textColor, eng::Vec2 startPos);
  void Clear() override;
};

}  // namespace Ombrel
