/*
 * Opens folders as file systems and carries out reads, writes and deletes by relative name inside
 * them. Each such operation checks the access mode first, then turns the name into a path through
 * PathOf, and only then reaches FileIO. The manager owns the open file systems in a map keyed by
 * their full path and hands out plain pointers to them.
 */
#include "framework/filesystem/file_system_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/file/file_io.h"
#include "framework/log/log.h"
#include "framework/resource/asset_path.h"

namespace fw {

namespace fs = std::filesystem;

// An empty result means the name was refused, so callers must test for it before they touch the
// disk.
std::string FileSystem::PathOf(const std::string& name, std::string* error) const {
  if (!AssetPath::IsSafeRelative(name)) {
    if (error) *error = "File name '" + name + "' is not a relative path inside the file system.";
    return {};
  }
  return AssetPath::Join(fullPath_, name);
}

bool FileSystem::HasFile(const std::string& name) const { return GetFileInfo(name).has_value(); }

std::optional<FileInfo> FileSystem::GetFileInfo(const std::string& name) const {
  std::string path = PathOf(name, nullptr);
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
  return FileInfo{name, int64_t(fs::file_size(path, ec))};
}

std::vector<FileInfo> FileSystem::GetAllFileInfos() const {
  std::vector<FileInfo> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(fullPath_, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Names are made relative to the opened folder and written with forward slashes, the form that
    // the by-name methods take.
    out.push_back(
        {fs::relative(it->path(), fullPath_, ec).generic_string(), int64_t(it->file_size(ec))});
  }
  // Directory iteration has no defined order, so sorting gives the same listing for the same
  // files.
  std::sort(out.begin(), out.end(),
            [](const FileInfo& a, const FileInfo& b) { return a.name < b.name; });
  return out;
}

std::optional<std::string> FileSystem::ReadFile(const std::string& name, std::string* error) const {
  if (!CanRead()) {
    if (error) *error = "File system '" + fullPath_ + "' is not readable.";
    return std::nullopt;
  }
  std::string path = PathOf(name, error);
  if (path.empty()) return std::nullopt;
  return FileIO::ReadAll(path, error);
}

bool FileSystem::WriteFile(const std::string& name, std::string_view bytes, std::string* error) {
  if (!CanWrite()) {
    if (error) *error = "File system '" + fullPath_ + "' is not writable.";
    return false;
  }
  std::string path = PathOf(name, error);
  return !path.empty() && FileIO::WriteAtomically(path, bytes, error);
}

// Deleting a file that does not exist succeeds, as FileIO::Remove reports only real failures.
bool FileSystem::DeleteFile(const std::string& name, std::string* error) {
  if (!CanWrite()) {
    if (error) *error = "File system '" + fullPath_ + "' is not writable.";
    return false;
  }
  std::string path = PathOf(name, error);
  return !path.empty() && FileIO::Remove(path, error);
}

// The path is matched as exact text, so "/data" and "/data/" are two different keys.
FileSystem* FileSystemManager::GetFileSystem(const std::string& fullPath) const {
  auto it = systems_.find(fullPath);
  return it == systems_.end() ? nullptr : it->second.get();
}

FileSystem* FileSystemManager::CreateFileSystem(const std::string& fullPath,
                                                FileSystemAccess access) {
  if (fullPath.empty() || HasFileSystem(fullPath)) {
    Log::Error("Can not create file system '{0}': the path is empty or already open.", fullPath);
    return nullptr;
  }
  std::error_code ec;
  if (!fs::is_directory(fullPath, ec)) {
    // The access values are bit flags: Read (1) & Write (2) is 0, so a missing folder is refused,
    // while ReadWrite (3) & 2 is 2 and the folder is created. The short circuit keeps a read-only
    // request from creating anything.
    if (!(int(access) & int(FileSystemAccess::Write)) || !fs::create_directories(fullPath, ec)) {
      Log::Error("Can not create file system '{0}': the folder does not exist.", fullPath);
      return nullptr;
    }
  }
  // The map stores unique_ptr, so the returned pointer stays valid while other file systems are
  // added or removed.
  auto& slot = systems_[fullPath];
  slot = std::make_unique<FileSystem>(fullPath, access);
  return slot.get();
}

// The entry is found by the object's path, and the object is freed with it, so pointers to it held
// elsewhere must not be used afterwards.
void FileSystemManager::DestroyFileSystem(FileSystem* fileSystem) {
  if (!fileSystem) return;
  systems_.erase(fileSystem->FullPath());
}

// Ordered by full path, since the map is sorted by key. The pointers stay owned by the manager.
std::vector<FileSystem*> FileSystemManager::GetAllFileSystems() const {
  std::vector<FileSystem*> out;
  for (const auto& [path, s] : systems_) out.push_back(s.get());
  return out;
}

}  // namespace fw

namespace fw {

// Registers a factory under the type name, which adds the component to the object being built. The
// field reader goes unused because there is nothing to configure.
void RegisterFileSystemComponentType() {
  eng::ComponentRegistry::Register(
      "FileSystemComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        return o.AddComponent<FileSystemComponent>();
      });
}

}  // namespace fw
