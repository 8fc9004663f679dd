#pragma once
// The one file layer for the game's own writes (settings, save file, downloads): whole-file reads
// and atomic writes (a temporary file beside the target, created exclusively, flushed and synced,
// then renamed over it, so a failed or killed write leaves the old file as it was). Tests make
// writes fail through the seam.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

class FileIO {
 public:
  enum class Kind { Missing, Regular, Other };
  // What is at path: nothing, a regular file (or a link to one), or anything else (a folder, a
  // FIFO, a device, a dangling link).
  static Kind KindOf(const std::string& path);

  // The whole file, or nothing with error set. Only regular files are read, and opening never
  // blocks: a FIFO or a folder in place of a file is an error, not a hang.
  static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
  static bool Exists(const std::string& path);
  // Creates missing folders; false with error on failure (the old file stays byte-identical).
  static bool WriteAtomically(const std::string& path, std::string_view bytes,
                              std::string* error = nullptr);
  static bool Remove(const std::string& path, std::string* error = nullptr);

  // Keeps whatever is at path aside, untouched, as "<path>.damaged-N" (the first free N from 1),
  // leaving path free: a regular file is copied byte for byte and then removed, anything else is
  // renamed. The copy's path, or nothing with error set (path is then left as it was).
  static std::optional<std::string> KeepAside(const std::string& path,
                                              std::string* error = nullptr);
  // Removes the temporary files that writes of path killed midway left beside it
  // ("<path>.tmp*"); the number removed.
  static int RemoveLeftoverTemporaries(const std::string& path);

  // Test seam: when set, every write asks it first; a returned message fails the write with that
  // error before anything touches the disk.
  using WriteFault = std::function<std::optional<std::string>(const std::string& path)>;
  static void SetWriteFault(WriteFault fault);
};

// Sets a write fault for the life of a test scope.
class ScopedWriteFault {
 public:
  explicit ScopedWriteFault(FileIO::WriteFault fault) { FileIO::SetWriteFault(std::move(fault)); }
  ~ScopedWriteFault() { FileIO::SetWriteFault(nullptr); }
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

}  // namespace fw
