/*
 * Turns a text, a colour and a flat start point into a pooled record for a floating number.
 */
#include "battle/records/entity_data_number_words.h"

#include <utility>

namespace Ombrel {

EntityDataNumberWords* EntityDataNumberWords::Create(Ombrel::LevelControl* levelControl,
                                                     std::string text, eng::Color textColor,
                                                     eng::Vec2 startPos) {
  auto* record = Acquire<EntityDataNumberWords>(levelControl, {startPos.x, startPos.y, 0});
  record->NumberText = std::move(text);
  record->TextColor = textColor;
  return record;
}

void EntityDataNumberWords::Clear() {
  EntityDataWithLevelControl::Clear();
  // TextColor keeps its last value; Create overwrites it, so an old colour does not reach the next
  // number.
  NumberText.clear();
}

}  // namespace Ombrel
