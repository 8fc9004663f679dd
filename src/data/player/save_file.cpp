/*
 * Keeps named values in one JSON object file and holds back from replacing a file it could not use
 * until that file has been kept under another name. Load and Store both read through ReadDocument,
 * which sorts the file into missing, damaged or found. A damaged one sets moveAsidePending_, and
 * that flag makes later Store calls retry the move and refuse to write while it fails.
 */
#include "data/player/save_file.h"

#include <optional>

#include "engine/json/json_text.h"
#include "framework/file/file_io.h"
#include "framework/log/log.h"

namespace Ombrel::Data {

// The pending flag is cleared only on success, so after a failure the next Store tries again.
bool SaveFile::CopyAside() {
  std::string error;
  std::optional<std::string> target = fw::FileIO::KeepAside(path_, &error);
  if (!target) {
    fw::Log::Error("Can not move the damaged save '{0}' aside: {1}", path_, error);
    return false;
  }
  moveAsidePending_ = false;
  lastDamagedCopy_ = *target;
  fw::Log::Warning("The damaged save was kept as '{0}'.", *target);
  return true;
}

bool SaveFile::MoveAside(const std::string& reason) {
  fw::Log::Error("The save '{0}' can not be used ({1}); it is moved aside.", path_, reason);
  // Raised before the attempt, so that a failed CopyAside leaves it standing.
  moveAsidePending_ = true;
  return CopyAside();
}

// Returns true only with Found; otherwise the caller's document is untouched and status tells why.
bool SaveFile::ReadDocument(nlohmann::ordered_json* document, Status* status) {
  *status = Status::Missing;
  switch (fw::FileIO::KindOf(path_)) {
    case fw::FileIO::Kind::Missing:
      return false;
    case fw::FileIO::Kind::Other:  // a folder, a FIFO, a dangling link: never opened
      MoveAside("not a regular file");
      *status = Status::Damaged;
      return false;
    case fw::FileIO::Kind::Regular:
      break;
  }
  std::string error;
  auto bytes = fw::FileIO::ReadAll(path_, &error);
  if (!bytes) {
    // Not readable now: keep it untouched and refuse to write over it.
    fw::Log::Error("The save '{0}' can not be read: {1}", path_, error);
    // Only the flag is set: the fault may pass, so the file stays in place until a Store needs to
    // write.
    moveAsidePending_ = true;
    *status = Status::Damaged;
    return false;
  }
  nlohmann::ordered_json parsed = eng::ParseJson<nlohmann::ordered_json>(*bytes);
  // Valid JSON such as [1] is refused too, because values are looked up by key.
  if (parsed.is_discarded() || !parsed.is_object()) {
    MoveAside(parsed.is_discarded() ? "not JSON, cut short or nested too deep"
                                    : "not a JSON object");
    *status = Status::Damaged;
    return false;
  }
  *document = std::move(parsed);
  *status = Status::Found;
  return true;
}

SaveFile::Record SaveFile::Load(const std::string& key) {
  if (int removed = fw::FileIO::RemoveLeftoverTemporaries(path_))
    fw::Log::Warning("Removed {0} temporary file(s) that an interrupted save left beside '{1}'.",
                     removed, path_);
  Record record;
  nlohmann::ordered_json document;
  if (!ReadDocument(&document, &record.status)) return record;
  auto it = document.find(key);
  if (it == document.end()) {
    // The file itself is sound, so a lacking key counts as missing and nothing is moved aside.
    record.status = Status::Missing;
    return record;
  }
  record.value = std::move(*it);
  return record;
}

bool SaveFile::Store(const std::string& key, const nlohmann::ordered_json& value) {
  if (path_.empty()) {
    fw::Log::Error("The user data folder is not set; '{0}' is not saved.", key);
    return false;
  }
  if (moveAsidePending_ && !CopyAside()) {
    fw::Log::Error("'{0}' is not saved: the damaged save '{1}' would be written over.", key, path_);
    return false;
  }
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  Status status;
  // The file is read again before each write, so values under other keys survive.
  if (!ReadDocument(&document, &status)) {
    if (moveAsidePending_) {
      fw::Log::Error("'{0}' is not saved: the damaged save '{1}' would be written over.", key,
                     path_);
      return false;
    }
    // Reached when there is no file or the damaged one has just been moved aside, so starting from
    // an empty object loses nothing.
    document = nlohmann::ordered_json::object();
  }
  document[key] = value;
  std::string error;
  // Invalid UTF-8 in a string is written as the replacement character; the default handler would
  // throw and the save would fail.
  if (!fw::FileIO::WriteAtomically(
          path_, document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
          &error)) {
    fw::Log::Error("Can not save '{0}' to '{1}': {2}", key, path_, error);
    return false;
  }
  return true;
}

}  // namespace Ombrel::Data
