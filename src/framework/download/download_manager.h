#pragma once
// Downloads to files over the web request manager (HTTP and HTTPS only, certificates verified, the
// frame never blocked): AddDownload(path, uri, user data) fetches the uri and writes the reply
// atomically to path, then fires DownloadSuccessEventArgs or DownloadFailureEventArgs. It is also
// the resource manager's fetcher for the updatable modes (bytes in hand, checked there before
// they are written).
#include <functional>
#include <map>
#include <string>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/event/event_handler.h"
#include "framework/resource/resource_types.h"

namespace fw {

class DownloadManager : public FrameworkModule, public ResourceFetcher {
 public:
  ~DownloadManager() override;
  int Priority() const override { return ModulePriority::Download; }
  void Shutdown() override;

  int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                  void* userData = nullptr);
  // No event follows a removed download. False when it is not running.
  bool RemoveDownload(int serialId);
  void RemoveAllDownloads();
  int TotalDownloadCount() const { return int(tasks_.size()); }

  // ResourceFetcher: done runs at a later event delivery, never inside the call.
  void Fetch(const std::string& uri, Progress progress, Done done) override;

 private:
  struct Task {
    int serialId = 0;  // 0 for a fetch
    std::string path;
    std::string uri;
    void* userData = nullptr;
    Done done;
  };
  void EnsureSubscribed();
  void OnSuccess(void* sender, GameEventArgs& e);
  void OnFailure(void* sender, GameEventArgs& e);

  std::map<int, Task> tasks_;  // by web request serial id
  int serial_ = 0;
  bool subscribed_ = false;
};

class DownloadComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "DownloadComponent"; }
  DownloadManager& Manager() const { return ModuleRegistry::Get<DownloadManager>(); }
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                  void* userData = nullptr) {
    return Manager().AddDownload(downloadPath, downloadUri, userData);
  }
  bool RemoveDownload(int serialId) { return Manager().RemoveDownload(serialId); }
  void RemoveAllDownloads() { Manager().RemoveAllDownloads(); }
  int TotalDownloadCount() const { return Manager().TotalDownloadCount(); }

 protected:
  // Becomes the resource manager's fetcher unless the app gave it another.
  void Awake() override;
};

// Template type "DownloadComponent" (no fields).
void RegisterDownloadComponentType();

}  // namespace fw
