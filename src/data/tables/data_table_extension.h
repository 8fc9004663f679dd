#pragma once
// Requesting a table from the framework's data-table manager, the text separators, and the
// readers of composite text cells.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_values.h"
#include "engine/core/math.h"

namespace fw {
class DataTableManager;
}

namespace Ombrel {

class DataTableExtension {
 public:
  static constexpr std::string_view DataRowClassPrefixName = "Ombrel.DR";
  static constexpr std::array<char, 1> DataSplitSeparators = {'\t'};
  static constexpr std::array<char, 1> DataTrimSeparators = {'"'};

  // Requests table `dataTableName` ("Buff", or "Buff_Extra" for the instance "Extra") from
  // Assets/GameMain/DataTables/<dataTableName>.bytes; `dataTableAssetName` is not used, the
  // file always follows the name. `userData` comes back in the load events. Logs a warning
  // and requests nothing when the name is invalid or names no row class.
  static void LoadDataTable(fw::DataTableManager& dataTableManager, std::string_view dataTableName,
                            std::string_view dataTableAssetName, void* userData);

  // Comma-separated cells; a cell with fewer pieces than the value needs fails, surplus
  // pieces are ignored.
  static std::vector<int32_t> ParseInt32Array(std::string_view value);
  static std::vector<float> ParseSingleArray(std::string_view value);
  static std::vector<std::string> ParseStringArray(std::string_view value);
  static Color32 ParseColor32(std::string_view value);
  static eng::Color ParseColor(std::string_view value);
  static Quaternion ParseQuaternion(std::string_view value);
  static eng::Rect ParseRect(std::string_view value);
  static eng::Vec2 ParseVector2(std::string_view value);
  static Vector3 ParseVector3(std::string_view value);
  static Vector4 ParseVector4(std::string_view value);
};

}  // namespace Ombrel
