// The event-log GET over the framework's web requests, against a server on 127.0.0.1.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "shell/services/net_utility.h"
#include "shell/services/service_settings.h"

namespace Ombrel {
namespace {

// Answers "/AppLog_OT/event..." with 200 and a reply record, anything else with 500; keeps the
// request lines it got.
class EventLogServer {
 public:
  EventLogServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(fd_, 8);
    thread_ = std::thread([this] { Serve(); });
  }
  ~EventLogServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> RequestLines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 private:
  void Serve() {
    for (;;) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string request;
      char buf[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(c, buf, sizeof(buf), 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      std::string line = request.substr(0, request.find("\r\n"));
      {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
      }
      std::string body = R"({"code":"0","msg":"received"})";
      std::string reply = line.rfind("GET /AppLog_OT/event?paramStr=", 0) == 0
                              ? "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                    "\r\nConnection: close\r\n\r\n" + body
                              : "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

class NetUtilityHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceSettings::Current() = {};
    ServiceSettings::Current().eventLogEndpoint = server.Endpoint();
    world.CreateScene("Main");
    net = world.CreateObject("Net")->AddComponent<NetUtility>();
  }
  void TearDown() override {
    ServiceSettings::Current() = {};
    fw::ModuleRegistry::ShutdownAll();
  }
  // Runs framework frames until a line with text is logged (bounded).
  bool RunUntilLogged(fw::LogLevel level, const std::string& text) {
    for (int frame = 0; frame < 1000; ++frame) {
      if (log.Contains(level, text)) return true;
      fw::ModuleRegistry::Update(0.005f, 0.005f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return log.Contains(level, text);
  }

  EventLogServer server;
  fw::LogCapture log;
  eng::World world;
  NetUtility* net = nullptr;
};

TEST_F(NetUtilityHttpTest, EventRecordIsSentAndTheReplyLogged) {
  VantorRequestData data = net->VantorEvent("acc-1", "login", "s2", "a3");
  std::string uri = VantorRequestData::GetUri(data);
  net->Get(uri);
  EXPECT_FALSE(log.Contains(fw::LogLevel::Debug, "Code:"));  // never inside the call
  ASSERT_TRUE(RunUntilLogged(fw::LogLevel::Debug, "Code:0  Msg:received"));
  ASSERT_EQ(server.RequestLines().size(), 1u);
  EXPECT_EQ(server.RequestLines()[0], "GET " + uri.substr(server.Endpoint().size()) + " HTTP/1.1");
}

TEST_F(NetUtilityHttpTest, ServerErrorIsLoggedAsAFailedRequest) {
  NetUtility::HttpGet(server.Endpoint() + "/elsewhere");
  EXPECT_TRUE(RunUntilLogged(fw::LogLevel::Error, "发起网络请求失败： -"));
  EXPECT_FALSE(log.Contains(fw::LogLevel::Debug, "Code:"));
}

}  // namespace
}  // namespace Ombrel
