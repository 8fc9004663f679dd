#include "framework/file/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

namespace fw {
namespace {

std::mutex& FaultMutex() {
  static std::mutex m;
  return m;
}
FileIO::WriteFault& Fault() {
  static FileIO::WriteFault fault;
  return fault;
}

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void FileIO::SetWriteFault(WriteFault fault) {
  std::lock_guard lock(FaultMutex());
  Fault() = std::move(fault);
}

std::optional<std::string> FileIO::ReadAll(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "Can not open file '" + path + "'.");
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) {
    SetError(error, "Can not read file '" + path + "'.");
    return std::nullopt;
  }
  return std::move(out).str();
}

bool FileIO::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool FileIO::Remove(const std::string& path, std::string* error) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) {
    SetError(error, "Can not remove file '" + path + "': " + ec.message());
    return false;
  }
  return true;
}

bool FileIO::WriteAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  {
    std::lock_guard lock(FaultMutex());
    if (Fault())
      if (auto message = Fault()(path)) {
        SetError(error, *message);
        return false;
      }
  }
  namespace fs = std::filesystem;
  fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
      SetError(error, "Can not create folder '" + target.parent_path().string() + "': " + ec.message());
      return false;
    }
  }
  std::random_device rd;
  std::string temp = path + ".tmp" + std::to_string(rd() % 1000000);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "Can not create file '" + temp + "': " + std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    SetError(error, "Can not write file '" + temp + "': " + std::strerror(savedErrno));
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    savedErrno = errno;
    ::unlink(temp.c_str());
    SetError(error, "Can not replace file '" + path + "': " + std::strerror(savedErrno));
    return false;
  }
  // The rename itself is made durable by syncing the folder.
  std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace fw
