// The event-log GET over the framework's web requests, against a server on 127.0.0.1.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "shell/services/net_utility.h"
#include "shell/services/service_settings.h"
#include "support/loopback_http_server.h"

namespace Ombrel {
namespace {

// Answers "/AppLog_OT/event..." with 200 and a reply record, anything else with 500.
std::optional<std::string> Answer(const testsupport::LoopbackHttpServer::Request& r) {
  // rfind with start 0 can match only at the beginning, so this is a prefix test and the
  // parameter's value is left free.
  if (r.line.rfind("GET /AppLog_OT/event?paramStr=", 0) == 0)
    return testsupport::HttpReply(200, "OK", R"({"code":"0","msg":"received"})");
  return testsupport::HttpReply(500, "Internal Server Error", "");
}

// Sends real requests through the framework's web request module. Replies are handled during
// module updates, so a test has to run frames before it can expect a log line.
class NetUtilityHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceSettings::Current() = {};
    // Without an endpoint NetUtility sends nothing, so it is set before any request.
    ServiceSettings::Current().eventLogEndpoint = server.Root();
    world.CreateScene("Main");
    net = world.CreateObject("Net")->AddComponent<NetUtility>();
  }
  void TearDown() override {
    // Settings and modules are shared by the whole process, so both are reset for the next test.
    ServiceSettings::Current() = {};
    fw::ModuleRegistry::ShutdownAll();
  }
  // Runs framework frames until a line with text is logged (bounded).
  bool RunUntilLogged(fw::LogLevel level, const std::string& text) {
    // At 5 ms a frame the limit is about five seconds, with one last look at the log after the
    // final frame.
    for (int frame = 0; frame < 1000; ++frame) {
      if (log.Contains(level, text)) return true;
      fw::ModuleRegistry::Update(0.005f, 0.005f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return log.Contains(level, text);
  }

  testsupport::LoopbackHttpServer server{Answer};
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
  ASSERT_EQ(server.Requests().size(), 1u);
  // The request line carries only path and query, so the root is cut from the front of the URI;
  // the rest must arrive unchanged.
  EXPECT_EQ(server.Requests()[0].line, "GET " + uri.substr(server.Root().size()) + " HTTP/1.1");
}

TEST_F(NetUtilityHttpTest, ServerErrorIsLoggedAsAFailedRequest) {
  // Answer gives 500 for this path, so the request ends as a failure and no reply record is read.
  NetUtility::HttpGet(server.Root() + "/elsewhere");
  EXPECT_TRUE(RunUntilLogged(fw::LogLevel::Error, "发起网络请求失败： -"));
  EXPECT_FALSE(log.Contains(fw::LogLevel::Debug, "Code:"));
}

}  // namespace
}  // namespace Ombrel
