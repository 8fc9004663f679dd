/*
 * Turns comma-separated text cells into arrays and small composite values. Each parser splits the
 * cell and converts the pieces from left to right; the array parsers keep every piece, while the
 * fixed-size ones first check that there are enough. Components stand in the same order as in the
 * binary readers, and too few pieces throw DataTableError.
 */
#include "data/tables/data_table_extension.h"

#include <fmt/format.h>

#include "data/tables/table_error.h"
#include "data/tables/text_cells.h"

namespace Ombrel {

namespace {

// Returns exactly `needed` values, so callers can index the result without checking. For "1,2,3",
// a need of 2 gives 1 and 2, and a need of 4 throws.
std::vector<float> Floats(std::string_view value, size_t needed) {
  auto pieces = TextCells::Split(value, ',');
  if (pieces.size() < needed) {
    throw DataTableError(fmt::format("Cell '{}' needs {} comma-separated values.", value, needed));
  }
  std::vector<float> floats;
  for (size_t i = 0; i < needed; ++i) floats.push_back(TextCells::ParseFloat(pieces[i]));
  return floats;
}

}  // namespace

std::vector<int32_t> DataTableExtension::ParseInt32Array(std::string_view value) {
  std::vector<int32_t> values;
  for (auto piece : TextCells::Split(value, ',')) values.push_back(TextCells::ParseInt(piece));
  return values;
}

std::vector<float> DataTableExtension::ParseSingleArray(std::string_view value) {
  std::vector<float> values;
  for (auto piece : TextCells::Split(value, ',')) values.push_back(TextCells::ParseFloat(piece));
  return values;
}

std::vector<std::string> DataTableExtension::ParseStringArray(std::string_view value) {
  std::vector<std::string> values;
  // Builds an owned string from each piece, so the result does not depend on the cell's buffer.
  for (auto piece : TextCells::Split(value, ',')) values.emplace_back(piece);
  return values;
}

Color32 DataTableExtension::ParseColor32(std::string_view value) {
  auto pieces = TextCells::Split(value, ',');
  if (pieces.size() < 4) {
    throw DataTableError(fmt::format("Cell '{}' needs 4 comma-separated values.", value));
  }
  uint8_t channels[4];
  for (int i = 0; i < 4; ++i) {
    int32_t c = TextCells::ParseInt(pieces[i]);
    // Checked at full width before narrowing, because a cast to a byte would silently turn 300
    // into 44.
    if (c < 0 || c > 255)
      throw DataTableError(fmt::format("Colour byte '{}' is outside 0..255.", pieces[i]));
    channels[i] = static_cast<uint8_t>(c);
  }
  // Filled by position, so this relies on the order in which Color32 takes its channels. The same
  // holds for the brace returns below.
  return {channels[0], channels[1], channels[2], channels[3]};
}

eng::Color DataTableExtension::ParseColor(std::string_view value) {
  auto f = Floats(value, 4);
  return {f[0], f[1], f[2], f[3]};
}

Quaternion DataTableExtension::ParseQuaternion(std::string_view value) {
  auto f = Floats(value, 4);
  return {f[0], f[1], f[2], f[3]};
}

eng::Rect DataTableExtension::ParseRect(std::string_view value) {
  // The pieces are x, y, width and height, matching the x, y, w, h order of ReadRect.
  auto f = Floats(value, 4);
  return {f[0], f[1], f[2], f[3]};
}

eng::Vec2 DataTableExtension::ParseVector2(std::string_view value) {
  auto f = Floats(value, 2);
  return {f[0], f[1]};
}

Vector3 DataTableExtension::ParseVector3(std::string_view value) {
  auto f = Floats(value, 3);
  return {f[0], f[1], f[2]};
}

Vector4 DataTableExtension::ParseVector4(std::string_view value) {
  auto f = Floats(value, 4);
  return {f[0], f[1], f[2], f[3]};
}

}  // namespace Ombrel
