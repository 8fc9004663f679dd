#pragma once
// Strict parses of one text value (whole text, surrounding blanks allowed), shared by the readers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

std::string_view TrimBlanks(std::string_view text);
std::optional<int> ParseIntText(std::string_view text);
std::optional<float> ParseFloatText(std::string_view text);
// "true" / "false" in any letter case.
std::optional<bool> ParseBoolText(std::string_view text);
// Lines cut at CR, LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);
std::vector<std::string_view> SplitCells(std::string_view line, char separator = '\t');

}  // namespace fw
