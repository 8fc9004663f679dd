#pragma once
// Readers of composite binary cells over a row reader.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/binary_row_reader.h"
#include "data/tables/table_values.h"
#include "engine/core/math.h"

namespace Ombrel {

class BinaryReaderExtension {
 public:
  // 4-byte count, then that many 4-byte ints; a count below 1 gives an empty array.
  static std::vector<int32_t> ReadInt32Array(BinaryRowReader& reader);
  // 4-byte count, then that many floats; a count below 1 gives an empty array.
  static std::vector<float> ReadSingleArray(BinaryRowReader& reader);
  // 4-byte count, then that many strings; a count below 1 gives an empty array.
  static std::vector<std::string> ReadStringArray(BinaryRowReader& reader);
  static Color32 ReadColor32(BinaryRowReader& reader);
  static eng::Color ReadColor(BinaryRowReader& reader);
  static Quaternion ReadQuaternion(BinaryRowReader& reader);
  static eng::Rect ReadRect(BinaryRowReader& reader);
  static eng::Vec2 ReadVector2(BinaryRowReader& reader);
  static Vector3 ReadVector3(BinaryRowReader& reader);
  static Vector4 ReadVector4(BinaryRowReader& reader);
  // One 8-byte tick count: 100-nanosecond units since 0001-01-01.
  static int64_t ReadDateTime(BinaryRowReader& reader);
};

}  // namespace Ombrel
