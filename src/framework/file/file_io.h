#pragma once
// The one file layer for the game's own writes (settings, save file, downloads): whole-file reads
// and atomic writes (a temporary file beside the target, flushed and synced, then renamed over
// it, so a failed write leaves the old file as it was). Tests make writes fail through the seam.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

class FileIO {
 public:
  // The whole file, or nothing with error set.
  static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
  static bool Exists(const std::string& path);
  // Creates missing folders; false with error on failure (the old file stays byte-identical).
  static bool WriteAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
  static bool Remove(const std::string& path, std::string* error = nullptr);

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
