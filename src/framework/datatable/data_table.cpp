/*
 * Parses a table's rows from text or binary data into a temporary list and merges them into the
 * table only when the whole input succeeded. rows_ owns the rows in the order they were read and
 * byId_ maps an id to its index there, so code that moves rows must update the map as well.
 * ReadData only queues a request with the manager, whose callback later passes the loaded bytes to
 * ParseData.
 */
#include "framework/datatable/data_table.h"

#include <exception>

#include "framework/datatable/data_table_manager.h"
#include "framework/datatable/seven_bit_int.h"

namespace fw {

DataTableBase::DataTableBase(DataTableManager& manager, std::type_index rowType,
                             std::string rowTypeName, std::string name, RowFactory factory)
    : manager_(manager),
      rowType_(rowType),
      rowTypeName_(std::move(rowTypeName)),
      name_(std::move(name)),
      factory_(std::move(factory)) {}

DataRowBase* DataTableBase::GetDataRow(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : rows_[it->second].get();
}

bool DataTableBase::ReadData(const std::string& dataTableAssetName, int priority, void* userData) {
  manager_.Enqueue(this, dataTableAssetName, priority, userData);
  return true;
}

bool DataTableBase::AddRow(std::unique_ptr<DataRowBase> row,
                           std::vector<std::unique_ptr<DataRowBase>>& out,
                           std::unordered_map<int, size_t>& ids, std::string& error) {
  int id = row->Id();
  // out.size() is the index the row is about to take. emplace refuses an id already seen in this
  // input, which fails the whole parse.
  if (!ids.emplace(id, out.size()).second) {
    error = "Already exist '" + std::to_string(id) + "' in data table '" + FullName() + "'.";
    return false;
  }
  out.push_back(std::move(row));
  return true;
}

bool DataTableBase::ParseData(std::string_view data, bool binary, void* userData,
                              std::string* error) {
  // Rows gather here first, so an error halfway through the input leaves rows_ and byId_
  // untouched.
  std::vector<std::unique_ptr<DataRowBase>> parsed;
  std::string message;
  bool ok = binary ? ParseBinary(data, userData, parsed, message)
                   : ParseText(data, userData, parsed, message);
  if (!ok) {
    if (error) *error = message;
    return false;
  }
  // Rows of an earlier read stay; an id that both reads have is a failure of the new read.
  for (auto& r : parsed)
    if (byId_.count(r->Id())) {
      if (error)
        *error =
            "Already exist '" + std::to_string(r->Id()) + "' in data table '" + FullName() + "'.";
      return false;
    }
  for (auto& r : parsed) {
    // The index is taken before the push, when rows_.size() is still the new row's position.
    // Duplicates were ruled out above, so every emplace here inserts.
    byId_.emplace(r->Id(), rows_.size());
    rows_.push_back(std::move(r));
  }
  return true;
}

bool DataTableBase::ParseBinary(std::string_view data, void* userData,
                                std::vector<std::unique_ptr<DataRowBase>>& out,
                                std::string& error) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  size_t size = data.size();
  size_t pos = 0;
  std::unordered_map<int, size_t> ids;
  int index = 0;
  // Each block is a 7-bit encoded length followed by that many row bytes. With a one-byte prefix
  // of 5 at byte 0, the row is bytes 1 to 5 and the next prefix is at byte 6.
  while (pos < size) {
    int32_t length = 0;
    if (!Read7BitEncodedInt(bytes, size, pos, length)) {
      error = "Row " + std::to_string(index) + " has an invalid length prefix at byte " +
              std::to_string(pos) + ".";
      return false;
    }
    // Checked before the row is read or anything is made for it.
    if (length < 0 || static_cast<size_t>(length) > size - pos) {
      error = "Row " + std::to_string(index) + " length " + std::to_string(length) +
              " is beyond the end of the file.";
      return false;
    }
    std::unique_ptr<DataRowBase> row = factory_();
    bool parsed = false;
    // A throwing row parser becomes an error message that names the row, and fails the input just
    // as returning false does.
    try {
      parsed = row->ParseDataRow(bytes, pos, static_cast<size_t>(length), userData);
    } catch (const std::exception& e) {
      error = "Row " + std::to_string(index) + " parse error: " + e.what();
      return false;
    }
    if (!parsed) {
      error = "Row " + std::to_string(index) + " can not be parsed.";
      return false;
    }
    if (!AddRow(std::move(row), out, ids, error)) return false;
    pos += static_cast<size_t>(length);  // whatever the parser consumed
    ++index;
  }
  return true;
}

bool DataTableBase::ParseText(std::string_view data, void* userData,
                              std::vector<std::unique_ptr<DataRowBase>>& out, std::string& error) {
  std::unordered_map<int, size_t> ids;
  size_t pos = 0;
  int lineNumber = 0;
  while (pos < data.size()) {
    size_t end = data.find_first_of("\r\n", pos);
    std::string_view line =
        data.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (end == std::string_view::npos) {
      pos = data.size();
    } else {
      pos = end + 1;
      // "\r\n" counts as one line end: in "a\r\nb" the '\r' is at 1, pos becomes 2, then 3 past
      // the '\n'. Without this step each such line would be followed by an extra empty one and the
      // line numbers in errors would be off.
      if (data[end] == '\r' && pos < data.size() && data[pos] == '\n') ++pos;
    }
    // Counted before blank and '#' lines are skipped, so errors give the line's real position in
    // the file.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    std::unique_ptr<DataRowBase> row = factory_();
    bool parsed = false;
    try {
      parsed = row->ParseDataRow(line, userData);
    } catch (const std::exception& e) {
      error = "Line " + std::to_string(lineNumber) + " parse error: " + e.what();
      return false;
    }
    if (!parsed) {
      error = "Line " + std::to_string(lineNumber) + " can not be parsed.";
      return false;
    }
    if (!AddRow(std::move(row), out, ids, error)) return false;
  }
  return true;
}

bool DataTableBase::RemoveDataRow(int id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return false;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(it->second));
  // Erasing shifts every later row down by one, so the map is rebuilt. Removing 20 from ids 10,
  // 20, 30 moves 30 from index 2 to 1.
  byId_.clear();
  for (size_t i = 0; i < rows_.size(); ++i) byId_[rows_[i]->Id()] = i;
  return true;
}

void DataTableBase::RemoveAllDataRows() {
  rows_.clear();
  byId_.clear();
}

}  // namespace fw
