#pragma once
// Reads an element of a record's array that the battle indexes by position: a missing element is
// a data fault, logged naming the row and read as 0 instead of reading past the end.
#include <string_view>
#include <vector>

#include "framework/log/log.h"

namespace Ombrel::Data {

template <class T>
T CheckedAt(const std::vector<T>& values, int index, std::string_view table, int id,
            std::string_view column) {
  if (index < 0 || index >= static_cast<int>(values.size())) {
    fw::Log::Error("{0} '{1}' has no {2} at index '{3}'.", table, id, column, index);
    return T{};
  }
  return values[static_cast<size_t>(index)];
}

}  // namespace Ombrel::Data
