#pragma once
// Opens an outside link (store page, privacy policy) in the system browser. Only well-formed
// http and https addresses are passed on, and never through a shell.
#include <string>
#include <string_view>

namespace eng {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Validates and opens; false when the address is refused or the system could not open it.
  bool Open(std::string_view url);
  // "http://" or "https://" (any case), a host, no control characters or spaces.
  static bool IsAllowed(std::string_view url);

 protected:
  virtual bool OpenValidated(const std::string& url) = 0;
};

// Keeps the addresses it is asked to open (headless runs and tests).
class RecordingUrlOpener final : public UrlOpener {
 public:
  const std::string& lastOpened() const { return last_; }
  int openedCount() const { return count_; }

 protected:
  bool OpenValidated(const std::string& url) override {
    last_ = url;
    ++count_;
    return true;
  }

 private:
  std::string last_;
  int count_ = 0;
};

}  // namespace eng
