#include "framework/webrequest/web_request_manager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"

namespace {

// A one-thread HTTP server on 127.0.0.1: "/ok" answers 200 "hello", "/missing" 404, "/slow"
// never answers.
class LoopbackServer {
 public:
  LoopbackServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(fd_, 8);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
    for (int c : held_) ::close(c);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Serve() {
    while (!stop_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buf[2048] = {0};
      ssize_t n = ::recv(c, buf, sizeof(buf) - 1, 0);
      std::string request(buf, n > 0 ? static_cast<size_t>(n) : 0);
      std::string reply;
      if (request.rfind("GET /ok ", 0) == 0 || request.rfind("POST /ok ", 0) == 0)
        reply = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
      else if (request.rfind("GET /slow ", 0) == 0) {
        held_.push_back(c);  // keeps the connection open without a reply
        continue;
      } else
        reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
      ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<int> held_;
};

struct Outcome {
  std::vector<std::string> lines;
  void OnSuccess(void*, fw::GameEventArgs& e) {
    auto& s = static_cast<fw::WebRequestSuccessEventArgs&>(e);
    lines.push_back("ok " + std::to_string(s.SerialId) + " " + std::string(s.WebResponseBytes.begin(), s.WebResponseBytes.end()) +
                    (s.UserData == this ? " mine" : ""));
  }
  void OnFailure(void*, fw::GameEventArgs& e) {
    auto& f = static_cast<fw::WebRequestFailureEventArgs&>(e);
    lines.push_back("fail " + std::to_string(f.SerialId) + " " + f.ErrorMessage + (f.UserData == this ? " mine" : ""));
  }
};

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
    events.Subscribe(fw::WebRequestSuccessEventArgs::EventId, fw::EventHandler(&outcome, &Outcome::OnSuccess));
    events.Subscribe(fw::WebRequestFailureEventArgs::EventId, fw::EventHandler(&outcome, &Outcome::OnFailure));
  }
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  // Runs frames until count outcomes arrived (or a generous bound of frames).
  void RunUntil(size_t count) {
    for (int frame = 0; frame < 2000 && outcome.lines.size() < count; ++frame) {
      fw::ModuleRegistry::Update(0.005f, 0.005f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  LoopbackServer server;
  Outcome outcome;
  fw::WebRequestManager& manager = fw::ModuleRegistry::Get<fw::WebRequestManager>();
};

TEST_F(WebRequestTest, A200ReplyIsASuccessWithItsBytesAndNothingArrivesInsideTheCall) {
  int serial = manager.AddWebRequest(server.Url("/ok"), &outcome);
  EXPECT_TRUE(outcome.lines.empty());
  RunUntil(1);
  EXPECT_EQ(outcome.lines, std::vector<std::string>{"ok " + std::to_string(serial) + " hello mine"});
  EXPECT_EQ(manager.TotalRequestCount(), 0);
}

TEST_F(WebRequestTest, APostIsSent) {
  int serial = manager.AddWebRequest(server.Url("/ok"), std::vector<uint8_t>{'a', 'b'}, &outcome);
  RunUntil(1);
  EXPECT_EQ(outcome.lines, std::vector<std::string>{"ok " + std::to_string(serial) + " hello mine"});
}

TEST_F(WebRequestTest, A404IsAFailure) {
  int serial = manager.AddWebRequest(server.Url("/missing"), &outcome);
  RunUntil(1);
  EXPECT_EQ(outcome.lines, std::vector<std::string>{"fail " + std::to_string(serial) + " HTTP status 404. mine"});
}

TEST_F(WebRequestTest, ASilentServerTimesOutAsAFailure) {
  manager.SetTimeout(0.3f);
  manager.AddWebRequest(server.Url("/slow"), &outcome);
  RunUntil(1);
  ASSERT_EQ(outcome.lines.size(), 1u);
  EXPECT_EQ(outcome.lines[0].rfind("fail ", 0), 0u) << outcome.lines[0];
  EXPECT_NE(outcome.lines[0].find("imed out"), std::string::npos) << outcome.lines[0];
}

TEST_F(WebRequestTest, OtherSchemesAndRemovedRequestsGiveNoSuccess) {
  manager.AddWebRequest("file:///etc/hostname", &outcome);
  int removed = manager.AddWebRequest(server.Url("/ok"), &outcome);
  EXPECT_TRUE(manager.RemoveWebRequest(removed));
  RunUntil(1);
  ASSERT_EQ(outcome.lines.size(), 1u);
  EXPECT_EQ(outcome.lines[0].rfind("fail 1 ", 0), 0u) << outcome.lines[0];
}

}  // namespace

TEST(WebRequestRedirects, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
  struct Case {
    const char* uri;
    const char* allowed;
  } cases[] = {
      {"https://example.org/v.json", "https"},
      {"HTTPS://example.org/v.json", "https"},
      {"http://127.0.0.1:8080/v.json", "http,https"},
      {"", "http,https"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(fw::WebRequestManager::RedirectProtocols(c.uri), c.allowed) << c.uri;
}
