#pragma once
// The one error type of table rows: a malformed cell, a bad length or a read past the row.
#include <stdexcept>
#include <string>

namespace Ombrel {

class DataTableError : public std::runtime_error {
 public:
  explicit DataTableError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Ombrel
