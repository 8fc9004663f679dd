/*
 * Remembers the keys a factory asks for and reports the object's other keys as unknown fields.
 */
#include "engine/templates/field_reader.h"

#include <algorithm>

namespace eng {

void FieldReader::Mark(std::string_view key) {
  if (std::find(known_.begin(), known_.end(), key) == known_.end()) known_.emplace_back(key);
}

bool FieldReader::Finish() {
  // The destructor calls Finish as well; this keeps errors from being reported twice.
  if (finished_) return allKnown_;
  finished_ = true;
  if (!fields_.is_object()) return true;
  for (auto it = fields_.begin(); it != fields_.end(); ++it) {
    if (it.key() == "type") continue;
    if (std::find(known_.begin(), known_.end(), it.key()) == known_.end()) {
      context_.Error("unknown field '" + it.key() + "'");
      allKnown_ = false;
    }
  }
  return allKnown_;
}

}  // namespace eng
