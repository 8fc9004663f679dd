#pragma once
// The names of an enum's values, both ways, written once per enum:
//   constexpr auto kNames = eng::MakeEnumNames<Language>({{Language::English, "English"}, ...});
//   kNames.Name(Language::English) == "English"; kNames.Value("English") == Language::English.
// An enum named in files or logs gets one of these, and every reader and writer uses it.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

template <class E, std::size_t N>
class EnumNames {
 public:
  using Entry = std::pair<E, std::string_view>;
  constexpr explicit EnumNames(const std::array<Entry, N>& entries) : entries_(entries) {}

  // "" for a value without a name.
  constexpr std::string_view Name(E value) const {
    for (const auto& [v, name] : entries_)
      if (v == value) return name;
    return {};
  }
  // Exact and case-sensitive; nullopt for an unknown name.
  constexpr std::optional<E> Value(std::string_view name) const {
    for (const auto& [v, n] : entries_)
      if (n == name) return v;
    return std::nullopt;
  }
  // "A, B, C": the names for an error message.
  std::string List() const {
    std::string list;
    for (const auto& [v, name] : entries_) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
  }
  constexpr auto begin() const { return entries_.begin(); }
  constexpr auto end() const { return entries_.end(); }
  constexpr std::size_t size() const { return N; }

 private:
  std::array<Entry, N> entries_;
};

template <class E, std::size_t N>
constexpr EnumNames<E, N> MakeEnumNames(const std::pair<E, std::string_view> (&entries)[N]) {
  std::array<std::pair<E, std::string_view>, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = entries[i];
  return EnumNames<E, N>(a);
}

}  // namespace eng
