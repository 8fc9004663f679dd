/*
 * Carries the outcome of a download to event listeners, as one event type for success and one for
 * failure. Create takes an instance from the reference pool and fills in every field, moving the
 * strings in, and Clear puts it back to its default state.
 */
#pragma once
// Events of the download manager, each with the download's serial id and user data.
#include <cstdint>
#include <string>

#include "framework/event/game_event_args.h"

namespace fw {

class DownloadSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<DownloadSuccessEventArgs>();
  int Id() const override { return EventId; }
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  // Passed through untouched and not owned: neither Create nor Clear frees what it points to.
  void* UserData = nullptr;
  static DownloadSuccessEventArgs* Create(int serialId, std::string path, std::string uri,
                                          int64_t length, void* userData) {
    auto* e = ReferencePool::Acquire<DownloadSuccessEventArgs>();
    e->SerialId = serialId;
    e->DownloadPath = std::move(path);
    e->DownloadUri = std::move(uri);
    e->CurrentLength = length;
    e->UserData = userData;
    return e;
  }
  // Assigning a fresh object resets all fields at once, so a reused event keeps no path, uri or
  // user pointer from an earlier download.
  void Clear() override { *this = DownloadSuccessEventArgs(); }
};

class DownloadFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<DownloadFailureEventArgs>();
  int Id() const override { return EventId; }
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static DownloadFailureEventArgs* Create(int serialId, std::string path, std::string uri,
                                          std::string error, void* userData) {
    auto* e = ReferencePool::Acquire<DownloadFailureEventArgs>();
    e->SerialId = serialId;
    e->DownloadPath = std::move(path);
    e->DownloadUri = std::move(uri);
    e->ErrorMessage = std::move(error);
    e->UserData = userData;
    return e;
  }
  void Clear() override { *this = DownloadFailureEventArgs(); }
};

}  // namespace fw
