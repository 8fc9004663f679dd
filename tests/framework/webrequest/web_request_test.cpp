/*
 * Sends real requests to an HTTP server on the loopback interface and checks which events the web
 * request manager raises. Each request carries the address of the fixture's outcome as user data,
 * and the handlers turn each event into one line of text. Since replies come in over time, a test
 * pumps frames until enough lines have arrived. The last test needs no server: it checks which
 * protocols a redirect may use.
 */
#include "framework/webrequest/web_request_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "support/loopback_http_server.h"

namespace {

// "/ok" answers 200 "hello", "/slow" never answers, anything else 404.
std::optional<std::string> Answer(const testsupport::LoopbackHttpServer::Request& r) {
  // Other methods on this path fall through to the 404, so a request sent with the wrong one would
  // show up as a failure.
  if (r.path == "/ok" && (r.method == "GET" || r.method == "POST"))
    return testsupport::HttpReply(200, "OK", "hello");
  if (r.path == "/slow") return std::nullopt;
  return testsupport::HttpReply(404, "Not Found", "not found");
}

// One line per event, in order of arrival: a good reply to request 1 gives "ok 1 hello mine". The
// "mine" appears only if the user data came back as the same pointer.
struct Outcome {
  std::vector<std::string> lines;
  void OnSuccess(void*, fw::GameEventArgs& e) {
    auto& s = static_cast<fw::WebRequestSuccessEventArgs&>(e);
    lines.push_back("ok " + std::to_string(s.SerialId) + " " +
                    std::string(s.WebResponseBytes.begin(), s.WebResponseBytes.end()) +
                    (s.UserData == this ? " mine" : ""));
  }
  void OnFailure(void*, fw::GameEventArgs& e) {
    auto& f = static_cast<fw::WebRequestFailureEventArgs&>(e);
    lines.push_back("fail " + std::to_string(f.SerialId) + " " + f.ErrorMessage +
                    (f.UserData == this ? " mine" : ""));
  }
};

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
    events.Subscribe(fw::WebRequestSuccessEventArgs::EventId,
                     fw::EventHandler(&outcome, &Outcome::OnSuccess));
    events.Subscribe(fw::WebRequestFailureEventArgs::EventId,
                     fw::EventHandler(&outcome, &Outcome::OnFailure));
  }
  // Shuts the modules down while outcome, which the handlers point to, still exists.
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  // Runs frames until count outcomes arrived (or a generous bound of frames).
  void RunUntil(size_t count) {
    // The sleep is real because the transfer takes real time, whatever elapsed time the frames are
    // told. 2000 frames of 5 ms bound the wait at about ten seconds, so a lost event fails the
    // test instead of hanging it.
    for (int frame = 0; frame < 2000 && outcome.lines.size() < count; ++frame) {
      fw::ModuleRegistry::Update(0.005f, 0.005f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  testsupport::LoopbackHttpServer server{Answer};
  Outcome outcome;
  // A new fixture is built for each test, so the reference is fetched again after the previous
  // shutdown.
  fw::WebRequestManager& manager = fw::ModuleRegistry::Get<fw::WebRequestManager>();
};

TEST_F(WebRequestTest, A200ReplyIsASuccessWithItsBytesAndNothingArrivesInsideTheCall) {
  int serial = manager.AddWebRequest(server.Url("/ok"), &outcome);
  EXPECT_TRUE(outcome.lines.empty());
  RunUntil(1);
  EXPECT_EQ(outcome.lines,
            std::vector<std::string>{"ok " + std::to_string(serial) + " hello mine"});
  // A finished request no longer counts towards the total.
  EXPECT_EQ(manager.TotalRequestCount(), 0);
}

TEST_F(WebRequestTest, APostIsSent) {
  int serial = manager.AddWebRequest(server.Url("/ok"), std::vector<uint8_t>{'a', 'b'}, &outcome);
  RunUntil(1);
  EXPECT_EQ(outcome.lines,
            std::vector<std::string>{"ok " + std::to_string(serial) + " hello mine"});
}

TEST_F(WebRequestTest, A404IsAFailure) {
  int serial = manager.AddWebRequest(server.Url("/missing"), &outcome);
  RunUntil(1);
  // The server did answer, but a 404 status is enough to make it a failure, and the message
  // carries the status instead of the body.
  EXPECT_EQ(outcome.lines,
            std::vector<std::string>{"fail " + std::to_string(serial) + " HTTP status 404. mine"});
}

TEST_F(WebRequestTest, ASilentServerTimesOutAsAFailure) {
  // Far below the bound in RunUntil, so the timeout is reached long before the frames run out.
  manager.SetTimeout(0.3f);
  manager.AddWebRequest(server.Url("/slow"), &outcome);
  RunUntil(1);
  ASSERT_EQ(outcome.lines.size(), 1u);
  EXPECT_EQ(outcome.lines[0].rfind("fail ", 0), 0u) << outcome.lines[0];
  // The first letter is left out so that both "Timed out" and "timed out" match.
  EXPECT_NE(outcome.lines[0].find("imed out"), std::string::npos) << outcome.lines[0];
}

TEST_F(WebRequestTest, OtherSchemesAndRemovedRequestsGiveNoSuccess) {
  manager.AddWebRequest("file:///etc/hostname", &outcome);
  // Takes serial 2. It is removed before a frame runs and must leave no line at all, neither
  // success nor failure.
  int removed = manager.AddWebRequest(server.Url("/ok"), &outcome);
  EXPECT_TRUE(manager.RemoveWebRequest(removed));
  RunUntil(1);
  ASSERT_EQ(outcome.lines.size(), 1u);
  // Serial 1 is the file request: the scheme is refused with a failure event, not silently
  // dropped.
  EXPECT_EQ(outcome.lines[0].rfind("fail 1 ", 0), 0u) << outcome.lines[0];
}

}  // namespace

TEST(WebRequestRedirects, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
  // The scheme is matched without regard to case, so "HTTPS" is as strict as "https". A plain http
  // or an empty address allows both protocols.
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
