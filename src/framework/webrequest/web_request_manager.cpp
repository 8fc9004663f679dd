/*
 * Runs HTTP requests through libcurl, with one easy handle per request attached to a shared multi
 * handle. Add prepares a Transfer and queues it, and each Update advances the transfers without
 * blocking while OnBody gathers the replies. Finish turns a completed transfer into a success or
 * failure event. RemoveWebRequest then frees it, and also serves for cancelling and shutdown.
 */
#include "framework/webrequest/web_request_manager.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"

namespace fw {

// libcurl holds raw pointers to this struct and its buffers, so it must stay at one address until
// the easy handle is cleaned up. That is why transfers_ stores unique_ptrs: the vector can grow
// without moving a Transfer.
struct WebRequestManager::Transfer {
  int serial = 0;
  std::string uri;
  void* userData = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::vector<uint8_t> postData;
  std::vector<uint8_t> response;
  size_t maxBytes = 0;
  // Tells our own abort apart from other transfer errors, since libcurl reports both through its
  // result code.
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {0};
};

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning fewer bytes than were offered makes libcurl fail the transfer. With maxBytes 10 and 8
// bytes held, a chunk of 2 is accepted and a chunk of 3 aborts.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<WebRequestManager::Transfer*>(user);
  size_t n = size * count;
  if (t->response.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->response.insert(t->response.end(), data, data + n);
  return n;
}

}  // namespace

WebRequestManager::WebRequestManager() {
  GlobalInit();
  multi_ = curl_multi_init();
}

WebRequestManager::~WebRequestManager() {
  // Easy handles must leave the multi handle before it is cleaned up.
  Shutdown();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, void* userData) {
  return Add(webRequestUri, nullptr, userData, "");
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri,
                                     const std::vector<uint8_t>& postData, void* userData,
                                     const std::string& contentType) {
  return Add(webRequestUri, &postData, userData, contentType);
}

const char* WebRequestManager::RedirectProtocols(const std::string& uri) {
  static constexpr std::string_view kSecure = "https://";
  bool secure = uri.size() >= kSecure.size() &&
                std::equal(kSecure.begin(), kSecure.end(), uri.begin(), [](char a, char b) {
                  return a == std::tolower(static_cast<unsigned char>(b));
                });
  return secure ? "https" : "http,https";
}

int WebRequestManager::Add(const std::string& uri, const std::vector<uint8_t>* postData,
                           void* userData, const std::string& contentType) {
  auto t = std::make_unique<Transfer>();
  t->serial = ++nextSerial_;
  t->uri = uri;
  t->userData = userData;
  // Limit and timeout are read when the request is added; later changes affect new requests only.
  t->maxBytes = maxResponseBytes;
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, uri.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(uri));
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Milliseconds, so 30 becomes 30000. This limit covers the whole request, connecting included;
  // libcurl takes 0 as no overall limit.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_ * 1000));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutSeconds_ * 1000));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (postData) {
    // CURLOPT_POSTFIELDS does not copy the body, so the Transfer keeps its own copy for as long as
    // the request runs. The header list is likewise only referenced and is freed in
    // RemoveWebRequest.
    t->postData = *postData;
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postData.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postData.size()));
    t->headers = curl_slist_append(t->headers, ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  int serial = t->serial;
  transfers_.push_back(std::move(t));
  return serial;
}

void WebRequestManager::Update(float, float) {
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);  // non-blocking: does what the sockets allow now
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // The result is passed by value because Finish removes the handle, after which msg is no
    // longer valid.
    if (t) Finish(*t, msg->data.result);
  }
}

// The size check comes first, as an oversized reply also shows up as a curl error and would get a
// vaguer message. A 204 counts as success; a 404 gives "HTTP status 404.".
void WebRequestManager::Finish(Transfer& t, int curlResult) {
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  std::string error;
  if (t.tooLarge) {
    error = "Reply is larger than " + std::to_string(t.maxBytes) + " bytes.";
  } else if (curlResult != CURLE_OK) {
    error =
        t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(static_cast<CURLcode>(curlResult));
  } else if (status < 200 || status > 299) {
    error = "HTTP status " + std::to_string(status) + ".";
  }
  auto& events = ModuleRegistry::Get<EventPool>();
  if (error.empty())
    events.Fire(this, WebRequestSuccessEventArgs::Create(t.serial, t.uri, std::move(t.response),
                                                         t.userData));
  else
    events.Fire(this, WebRequestFailureEventArgs::Create(t.serial, t.uri, error, t.userData));
  // Destroys t, so nothing may use it after this call.
  RemoveWebRequest(t.serial);
}

// The handle is detached from the multi handle before cleanup, and the headers and buffers go last
// because the handle refers to them.
bool WebRequestManager::RemoveWebRequest(int serialId) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(),
                         [&](auto& t) { return t->serial == serialId; });
  if (it == transfers_.end()) return false;
  Transfer& t = **it;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  if (t.headers) curl_slist_free_all(t.headers);
  transfers_.erase(it);
  return true;
}

void WebRequestManager::RemoveAllWebRequests() {
  while (!transfers_.empty()) RemoveWebRequest(transfers_.back()->serial);
}

int WebRequestManager::TotalRequestCount() const { return static_cast<int>(transfers_.size()); }

void WebRequestManager::Shutdown() { RemoveAllWebRequests(); }

}  // namespace fw
