#pragma once
// Web requests over libcurl that never block the frame: transfers advance in the manager's
// update and report WebRequestSuccessEventArgs (2xx status, with the reply bytes) or
// WebRequestFailureEventArgs (transport error, timeout, any other status) with the request's
// user data. Only http and https; certificates and host names are verified.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"

namespace fw {

class WebRequestManager : public FrameworkModule {
 public:
  WebRequestManager();
  ~WebRequestManager() override;
  int Priority() const override { return ModulePriority::WebRequest; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Whole-request timeout in seconds (default 30).
  float Timeout() const { return timeoutSeconds_; }
  void SetTimeout(float seconds) { timeoutSeconds_ = seconds; }
  // Replies larger than this fail (default 16 MiB).
  size_t maxResponseBytes = 16u << 20;

  // GET; returns the serial id carried by the events.
  int AddWebRequest(const std::string& webRequestUri, void* userData = nullptr);
  // POST of postData (sent as application/octet-stream unless contentType is given).
  int AddWebRequest(const std::string& webRequestUri, const std::vector<uint8_t>& postData,
                    void* userData = nullptr,
                    const std::string& contentType = "application/octet-stream");
  // Cancels a request; no event follows. False when it is not running.
  bool RemoveWebRequest(int serialId);
  void RemoveAllWebRequests();
  int TotalRequestCount() const;

  // The schemes a request may be redirected to: a request made over https never follows a
  // redirect to plain http.
  static const char* RedirectProtocols(const std::string& uri);

  struct Transfer;  // one running request (defined in the source)

 private:
  int Add(const std::string& uri, const std::vector<uint8_t>* postData, void* userData,
          const std::string& contentType);
  void Finish(Transfer& t, int curlResult);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  int nextSerial_ = 0;
  float timeoutSeconds_ = 30.f;
};

class WebRequestComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "WebRequestComponent"; }
  WebRequestManager& Manager() const { return ModuleRegistry::Get<WebRequestManager>(); }
  int AddWebRequest(const std::string& webRequestUri, void* userData = nullptr) {
    return Manager().AddWebRequest(webRequestUri, userData);
  }
  int AddWebRequest(const std::string& webRequestUri, const std::vector<uint8_t>& postData,
                    void* userData = nullptr) {
    return Manager().AddWebRequest(webRequestUri, postData, userData);
  }
  bool RemoveWebRequest(int serialId) { return Manager().RemoveWebRequest(serialId); }
  void RemoveAllWebRequests() { Manager().RemoveAllWebRequests(); }
  int TotalRequestCount() const { return Manager().TotalRequestCount(); }
  float Timeout() const { return Manager().Timeout(); }
  void SetTimeout(float seconds) { Manager().SetTimeout(seconds); }
};

}  // namespace fw
