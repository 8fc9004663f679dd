#pragma once
// Base of every data-table row class (DRBuff, DRScene, ...). A row parses itself from one text
// line (tab-separated cells) or from one binary row block; returning false or throwing fails the
// whole table read.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fw {

class DataRowBase {
 public:
  virtual ~DataRowBase() = default;
  virtual int Id() const = 0;
  virtual bool ParseDataRow(std::string_view dataRowString, void* userData) = 0;
  // The row's bytes are dataRowBytes[startIndex, startIndex + length); reading past them is an
  // error.
  virtual bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length,
                            void* userData) = 0;
};

}  // namespace fw
