#pragma once
// The save-game file: one JSON object whose members are records stored by key,
//   {"userData": {...}}
// Every store rewrites the whole file through the framework's atomic write (a temporary file
// beside it, flushed, then renamed over it), so a failed write leaves the old file as it was.
//
// Anything at the path that can not be used (not a regular file, not JSON, truncated, nested too
// deep, not an object, or a record the caller can not read) is moved aside, untouched, to
// "<file>.damaged-N" (the first free N from 1): one copy per damaged file. Until it has been moved,
// every store is refused (and the move is tried again first), so a damaged file is never written
// over. Loading first removes the temporary files of a save that was killed midway.
#include <string>

#include <nlohmann/json.hpp>

namespace Ombrel::Data {

class SaveFile {
 public:
  enum class Status { Missing, Found, Damaged };
  struct Record {
    Status status = Status::Missing;
    nlohmann::ordered_json value;  // when Found
  };

  SaveFile() = default;
  explicit SaveFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // The record under key: Missing when the file or the key is not there; Damaged when the file
  // can not be read or parsed (logged, moved aside).
  Record Load(const std::string& key);
  // Moves the file aside because a record in it can not be used; false (logged) when the copy
  // can not be made.
  bool MoveAside(const std::string& reason);
  // Stores value under key, keeping the other keys; false (logged) when nothing was written.
  bool Store(const std::string& key, const nlohmann::ordered_json& value);

  // Where the last move aside copied the file ("" when none).
  const std::string& LastDamagedCopy() const { return lastDamagedCopy_; }

 private:
  // Reads the file as a JSON object: false when it is missing, damaged (moved aside) or unreadable.
  bool ReadDocument(nlohmann::ordered_json* document, Status* status);
  bool CopyAside();

  std::string path_;
  bool moveAsidePending_ = false;
  std::string lastDamagedCopy_;
};

}  // namespace Ombrel::Data
