#pragma once
// Where an item stands in the item manager: made, shown, hidden, recycled.
#include <cstdint>

namespace fw::item {

enum class ItemStatus : uint8_t {
  Unknown = 0,
  WillInit = 1,
  Inited = 2,
  WillShow = 3,
  Showed = 4,
  WillHide = 5,
  Hidden = 6,
  WillRecycle = 7,
  Recycled = 8,
};

}  // namespace fw::item
