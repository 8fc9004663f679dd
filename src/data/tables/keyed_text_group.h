#pragma once
// A run of like text columns kept as (key, text) pairs, key 1 for the first column.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ombrel {

class KeyedTextGroup {
 public:
  void Clear() { pairs_.clear(); }
  void Add(int key, std::string text) { pairs_.emplace_back(key, std::move(text)); }
  int Count() const { return static_cast<int>(pairs_.size()); }
  // The text of the first pair with `key`; otherwise throws DataTableError
  // "<accessor> with invalid id '<key>'.".
  const std::string& Get(int key, std::string_view accessor) const;
  // The text at 0-based `index`; otherwise throws "<accessor> with invalid index '<index>'.".
  const std::string& GetAt(int index, std::string_view accessor) const;

 private:
  std::vector<std::pair<int, std::string>> pairs_;
};

}  // namespace Ombrel
