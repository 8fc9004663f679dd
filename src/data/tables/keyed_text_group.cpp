/*
 * Finds texts by key or position and names the calling accessor in the error when there is no
 * match.
 */
#include "data/tables/keyed_text_group.h"

#include "data/tables/table_error.h"

namespace Ombrel {

const std::string& KeyedTextGroup::Get(int key, std::string_view accessor) const {
  for (const auto& [k, text] : pairs_) {
    if (k == key) return text;
  }
  throw DataTableError(std::string(accessor) + " with invalid id '" + std::to_string(key) + "'.");
}

const std::string& KeyedTextGroup::GetAt(int index, std::string_view accessor) const {
  // Both bounds are tested while the index is signed, since the cast below would turn -1 into a
  // huge position.
  if (index < 0 || index >= Count()) {
    throw DataTableError(std::string(accessor) + " with invalid index '" + std::to_string(index) +
                         "'.");
  }
  return pairs_[static_cast<size_t>(index)].second;
}

}  // namespace Ombrel
