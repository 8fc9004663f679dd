/*
 * Reads whole files through POSIX calls and replaces them through a temporary file that is synced
 * and then renamed over the target. Failures come back as a false or empty result plus an optional
 * message, which callers may skip by passing null. The only state kept between calls is the write
 * fault, guarded by a mutex and asked by WriteAtomically and KeepAside before they touch the disk.
 */
#include "framework/file/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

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

// write may take fewer bytes than offered, so the loop goes on from where it stopped: if 4 of 10
// bytes are taken, the next call offers 6 from offset 4. On false, errno still holds the cause.
bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A signal arrived before any byte was written, so the same range is offered again.
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The seam's message for a write of path, if it refuses it.
std::optional<std::string> FaultFor(const std::string& path) {
  // The callback runs with the mutex held, and the mutex is not recursive, so a fault must not
  // itself call SetWriteFault or start a write.
  std::lock_guard lock(FaultMutex());
  if (Fault()) return Fault()(path);
  return std::nullopt;
}

std::string ErrnoText(int err) { return std::strerror(err); }

}  // namespace

void FileIO::SetWriteFault(WriteFault fault) {
  std::lock_guard lock(FaultMutex());
  Fault() = std::move(fault);
}

FileIO::Kind FileIO::KindOf(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a regular file counts as Regular.
  if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
  // A link that leads nowhere is something in the way, not a missing file.
  return ::lstat(path.c_str(), &st) == 0 ? Kind::Other : Kind::Missing;
}

std::optional<std::string> FileIO::ReadAll(const std::string& path, std::string* error) {
  // Non-blocking, so that a FIFO in place of the file can not stall the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "Can not open file '" + path + "': " + ErrnoText(errno));
    return std::nullopt;
  }
  struct stat st {};
  // Checked on the open descriptor rather than the path, so the file that was checked is the file
  // that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    SetError(error, "Can not read '" + path + "': it is not a regular file.");
    return std::nullopt;
  }
  std::string bytes;
  // The size is only a hint for the allocation; the loop reads until end of file, so a file that
  // changes length meanwhile still yields what was actually read.
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[64 * 1024];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Kept before close, which may overwrite errno.
      int err = errno;
      ::close(fd);
      SetError(error, "Can not read file '" + path + "': " + ErrnoText(err));
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool FileIO::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A file that is already missing counts as success, because remove reports an error only when the
// removal itself fails.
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
  if (auto message = FaultFor(path)) {
    SetError(error, *message);
    return false;
  }
  namespace fs = std::filesystem;
  fs::path target(path);
  std::error_code ec;
  // A bare name such as "save.dat" has no parent part, so there is no folder to create.
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
      SetError(error,
               "Can not create folder '" + target.parent_path().string() + "': " + ec.message());
      return false;
    }
  }
  // Created exclusively under a fresh name: never a file that someone else made or still writes.
  std::string temp = path + ".tmpXXXXXX";
  // mkostemp replaces the X characters in place, so temp then holds the real name. Lying beside
  // the target keeps both on one file system, which rename needs.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "Can not create a temporary file beside '" + path + "': " + ErrnoText(errno));
    return false;
  }
  // mkostemp creates the file for its owner only, hence the fchmod. The fsync must come before the
  // rename, or a crash could leave the target's name on data that never reached the disk. The
  // chain stops at the first failure, so errno belongs to that step.
  bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int savedErrno = errno;
  // A failing close also fails the write, but its errno is taken only when no earlier step failed,
  // so the first cause is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    SetError(error, "Can not write file '" + temp + "': " + ErrnoText(savedErrno));
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    savedErrno = errno;
    ::unlink(temp.c_str());
    SetError(error, "Can not replace file '" + path + "': " + ErrnoText(savedErrno));
    return false;
  }
  // The rename itself is made durable by syncing the folder.
  std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place by now, so a folder that can not be opened does not turn
  // the write into a failure.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::optional<std::string> FileIO::KeepAside(const std::string& path, std::string* error) {
  // A rename keeps every byte, and works for a folder or a FIFO as well as for a file.
  for (int n = 1; n < 100000; ++n) {
    const std::string target = path + ".damaged-" + std::to_string(n);
    struct stat st {};
    // lstat rather than stat, so a dangling link also counts as a taken name. With "x.damaged-1"
    // present, the next try is "x.damaged-2".
    if (::lstat(target.c_str(), &st) == 0) continue;
    if (auto message = FaultFor(target)) {
      SetError(error, *message);
      return std::nullopt;
    }
    // RENAME_NOREPLACE fails with EEXIST instead of overwriting, so a file that appears after the
    // lstat above is kept and the next number is tried.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
      return target;
    if (errno == EEXIST) continue;  // taken since the look
    SetError(error, "Can not move '" + path + "' to '" + target + "': " + ErrnoText(errno));
    return std::nullopt;
  }
  SetError(error, "Can not move '" + path + "' aside: every name is taken.");
  return std::nullopt;
}

// Must not run while path is being written: the live temporary matches the prefix too, and without
// it the final rename fails.
int FileIO::RemoveLeftoverTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path target(path);
  // For "save.dat" the prefix is "save.dat.tmp", so "save.dat.tmpA1b2C3" goes while "save.dat" and
  // "save.dat.damaged-1" stay.
  const std::string prefix = target.filename().string() + ".tmp";
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code kindError;
    if (!it->is_regular_file(kindError) || it->is_symlink(kindError)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace fw
