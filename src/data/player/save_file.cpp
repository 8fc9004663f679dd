#include "data/player/save_file.h"

#include <filesystem>

#include "framework/file/file_io.h"
#include "framework/log/log.h"
#include "engine/json/json_text.h"

namespace Ombrel::Data {

bool SaveFile::CopyAside() {
  std::string error;
  auto bytes = fw::FileIO::ReadAll(path_, &error);
  if (!bytes) {
    fw::Log::Error("Can not move the damaged save '{0}' aside: {1}", path_, error);
    return false;
  }
  std::string target;
  std::error_code ec;
  for (int n = 1;; ++n) {
    target = path_ + ".damaged-" + std::to_string(n);
    if (!std::filesystem::exists(target, ec) && !ec) break;
    if (ec) {
      fw::Log::Error("Can not move the damaged save '{0}' aside: {1}", path_, ec.message());
      return false;
    }
  }
  if (!fw::FileIO::WriteAtomically(target, *bytes, &error)) {
    fw::Log::Error("Can not move the damaged save '{0}' aside: {1}", path_, error);
    return false;
  }
  moveAsidePending_ = false;
  lastDamagedCopy_ = target;
  // The copy is safe; a file that stays behind is written over by the next store.
  fw::FileIO::Remove(path_);
  fw::Log::Warning("The damaged save was kept as '{0}'.", target);
  return true;
}

bool SaveFile::MoveAside(const std::string& reason) {
  fw::Log::Error("The save '{0}' can not be used ({1}); it is moved aside.", path_, reason);
  moveAsidePending_ = true;
  return CopyAside();
}

bool SaveFile::ReadDocument(nlohmann::ordered_json* document, Status* status) {
  *status = Status::Missing;
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return false;
  std::string error;
  auto bytes = fw::FileIO::ReadAll(path_, &error);
  if (!bytes) {
    // Not readable now: keep it untouched and refuse to write over it.
    fw::Log::Error("The save '{0}' can not be read: {1}", path_, error);
    moveAsidePending_ = true;
    *status = Status::Damaged;
    return false;
  }
  nlohmann::ordered_json parsed = eng::ParseJson<nlohmann::ordered_json>(*bytes);
  if (parsed.is_discarded() || !parsed.is_object()) {
    MoveAside(parsed.is_discarded() ? "not JSON or cut short" : "not a JSON object");
    *status = Status::Damaged;
    return false;
  }
  *document = std::move(parsed);
  *status = Status::Found;
  return true;
}

SaveFile::Record SaveFile::Load(const std::string& key) {
  Record record;
  nlohmann::ordered_json document;
  if (!ReadDocument(&document, &record.status)) return record;
  auto it = document.find(key);
  if (it == document.end()) {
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
  if (!ReadDocument(&document, &status)) {
    if (moveAsidePending_) {
      fw::Log::Error("'{0}' is not saved: the damaged save '{1}' would be written over.", key, path_);
      return false;
    }
    document = nlohmann::ordered_json::object();
  }
  document[key] = value;
  std::string error;
  if (!fw::FileIO::WriteAtomically(path_, document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace), &error)) {
    fw::Log::Error("Can not save '{0}' to '{1}': {2}", key, path_, error);
    return false;
  }
  return true;
}

}  // namespace Ombrel::Data
