#pragma once
// File systems: a folder opened under a full path, read-only or read-write, whose files are named
// by relative paths inside it (never "..", never absolute). Writes go through the one file layer
// (atomic replace).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"

namespace fw {

enum class FileSystemAccess { Read = 1, Write = 2, ReadWrite = 3 };

struct FileInfo {
  std::string name;  // relative to the file system
  int64_t length = 0;
};

class FileSystem {
 public:
  FileSystem(std::string fullPath, FileSystemAccess access)
      : fullPath_(std::move(fullPath)), access_(access) {}
  const std::string& FullPath() const { return fullPath_; }
  FileSystemAccess Access() const { return access_; }
  bool CanRead() const { return int(access_) & int(FileSystemAccess::Read); }
  bool CanWrite() const { return int(access_) & int(FileSystemAccess::Write); }

  bool HasFile(const std::string& name) const;
  std::optional<FileInfo> GetFileInfo(const std::string& name) const;
  // Every regular file under the folder, by name.
  std::vector<FileInfo> GetAllFileInfos() const;
  int FileCount() const { return int(GetAllFileInfos().size()); }
  // Nothing (with error) when the file is missing, the name is refused or reading is not allowed.
  std::optional<std::string> ReadFile(const std::string& name, std::string* error = nullptr) const;
  bool WriteFile(const std::string& name, std::string_view bytes, std::string* error = nullptr);
  bool DeleteFile(const std::string& name, std::string* error = nullptr);

 private:
  std::string PathOf(const std::string& name, std::string* error) const;
  std::string fullPath_;
  FileSystemAccess access_;
};

class FileSystemManager : public FrameworkModule {
 public:
  int Priority() const override { return ModulePriority::FileSystem; }
  void Shutdown() override { systems_.clear(); }

  int Count() const { return int(systems_.size()); }
  bool HasFileSystem(const std::string& fullPath) const { return systems_.count(fullPath) > 0; }
  FileSystem* GetFileSystem(const std::string& fullPath) const;
  // A folder that does not exist is made for a writable file system; null (logged) when a
  // read-only one's folder is missing or the path is already open.
  FileSystem* CreateFileSystem(const std::string& fullPath, FileSystemAccess access);
  FileSystem* LoadFileSystem(const std::string& fullPath, FileSystemAccess access) {
    return CreateFileSystem(fullPath, access);
  }
  void DestroyFileSystem(FileSystem* fileSystem);
  std::vector<FileSystem*> GetAllFileSystems() const;

 private:
  std::map<std::string, std::unique_ptr<FileSystem>> systems_;
};

class FileSystemComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "FileSystemComponent"; }
  FileSystemManager& Manager() const { return ModuleRegistry::Get<FileSystemManager>(); }
  int Count() const { return Manager().Count(); }
  bool HasFileSystem(const std::string& fullPath) const {
    return Manager().HasFileSystem(fullPath);
  }
  FileSystem* GetFileSystem(const std::string& fullPath) const {
    return Manager().GetFileSystem(fullPath);
  }
  FileSystem* CreateFileSystem(const std::string& fullPath, FileSystemAccess access) {
    return Manager().CreateFileSystem(fullPath, access);
  }
  FileSystem* LoadFileSystem(const std::string& fullPath, FileSystemAccess access) {
    return Manager().LoadFileSystem(fullPath, access);
  }
  void DestroyFileSystem(FileSystem* fileSystem) { Manager().DestroyFileSystem(fileSystem); }
  std::vector<FileSystem*> GetAllFileSystems() const { return Manager().GetAllFileSystems(); }
};

// Template type "FileSystemComponent" (no fields).
void RegisterFileSystemComponentType();

}  // namespace fw
