/*
 * Runs the tracking, advert and event log components in a small world, with web requests held back
 * by a client that belongs to the test. A request waits in the client's pending list until
 * AnswerAll hands it a result, so a test decides when the reply comes and may destroy the
 * component first. The fixture installs that client and empties the shared settings around each
 * test. The instance pointers are static and outlive a world, so the tests destroy the objects
 * that set them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/templates/template_instantiator.h"
#include "framework/log/log.h"
#include "shell/services/ad_service.h"
#include "shell/services/net_utility.h"
#include "shell/services/service_components.h"
#include "shell/services/service_settings.h"
#include "shell/services/tracking.h"
#include "shell/services/web_get_client.h"

namespace Ombrel {
namespace {

// Keeps requests until the test answers them, as a later frame would.
class FakeWebGetClient : public WebGetClient {
 public:
  void Get(const std::string& url, Done done) override {
    pending.push_back({url, std::move(done)});
  }
  void AnswerAll(const WebGetResult& result) {
    // The list is moved out first, because a callback may call Get again and grow pending during
    // the loop. Such a new request waits for the next AnswerAll.
    auto requests = std::move(pending);
    pending.clear();
    for (auto& r : requests) r.done(result);
  }
  struct Request {
    std::string url;
    Done done;
  };
  std::vector<Request> pending;
};

class ServiceWrappersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceSettings::Current() = {};
    WebGetClient::SetCurrent(&client);
    world.CreateScene("Main");
  }
  void TearDown() override {
    // The client is a member of the fixture, so the global pointer to it is cleared before it is
    // destroyed.
    WebGetClient::SetCurrent(nullptr);
    ServiceSettings::Current() = {};
  }
  template <class T>
  T* Add(const char* name) {
    return world.CreateObject(name)->AddComponent<T>();
  }

  FakeWebGetClient client;
  eng::World world;
};

// The first component keeps the instance pointer, and a later one marks its whole object for
// destruction. That object still exists until the world flushes, so it can be examined here.
TEST_F(ServiceWrappersTest, SecondTrackingAndAdServiceDestroyTheirOwnObject) {
  Tracking* first = Add<Tracking>("Tracking");
  Tracking* second = Add<Tracking>("Tracking2");
  EXPECT_EQ(Tracking::instance, first);
  EXPECT_TRUE(second->gameObject().IsDestroyPending());
  EXPECT_FALSE(first->gameObject().IsDestroyPending());

  AdService* ad = Add<AdService>("Ads");
  AdService* ad2 = Add<AdService>("Ads2");
  EXPECT_EQ(AdService::instance, ad);
  EXPECT_TRUE(ad2->gameObject().IsDestroyPending());

  // Destroying the registered component must clear its instance pointer, or the next one added
  // would be taken for a second.
  world.DestroyImmediate(&first->gameObject());
  world.DestroyImmediate(&ad->gameObject());
  world.FlushDestroyed();
  EXPECT_EQ(Tracking::instance, nullptr);
  EXPECT_EQ(AdService::instance, nullptr);
}

// Unlike Tracking and AdService, a second NetUtility keeps its object; it just does not replace
// the instance.
TEST_F(ServiceWrappersTest, LaterNetUtilityStaysButIsNotRegistered) {
  NetUtility* first = Add<NetUtility>("Net");
  NetUtility* second = Add<NetUtility>("Net2");
  EXPECT_EQ(NetUtility::instance, first);
  EXPECT_FALSE(second->gameObject().IsDestroyPending());
  world.DestroyImmediate(&first->gameObject());
  world.DestroyImmediate(&second->gameObject());
  world.FlushDestroyed();
  EXPECT_EQ(NetUtility::instance, nullptr);
}

TEST_F(ServiceWrappersTest, AdvertsAreNeverReadyAndNeverEnd) {
  // Set before the component is added, since it takes both values over at that point.
  ServiceSettings::Current().adSdkKey = "key";
  ServiceSettings::Current().adUnitId = "0123456789abcdef";
  fw::LogCapture log;
  AdService* ad = Add<AdService>("Ads");
  EXPECT_EQ(ad->SDKKey, "key");
  EXPECT_EQ(ad->adUnitId, "0123456789abcdef");
  ad->InitializeRewardedAds();
  ad->LoadRewardedAd();
  EXPECT_FALSE(ad->IsRewardedAdReadyOk());
  bool called = false;
  // Showing an advert keeps the product and advert id but does not call back, neither inside the
  // call nor in the update after it, so callers must not wait for the callback.
  ad->ShowAutoAd([&](bool) { called = true; }, "gold", "ad-7");
  world.RunUpdate(0.1f);
  EXPECT_FALSE(called);
  EXPECT_EQ(ad->productName, "gold");
  EXPECT_EQ(ad->productAdId, "ad-7");
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "初始化广告！！！！"));
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "展示广告"));
  world.DestroyImmediate(&ad->gameObject());
}

TEST_F(ServiceWrappersTest, NoRequestWithoutAnEndpoint) {
  fw::LogCapture log;
  NetUtility* net = Add<NetUtility>("Net");
  // The endpoint is empty here, so the member call and the static call each log one warning and
  // create no request, although the address passed in is complete.
  net->Get("https://logs.example.net/AppLog_OT/event?paramStr=e30=");
  NetUtility::HttpGet("https://logs.example.net/AppLog_OT/event?paramStr=e30=");
  EXPECT_TRUE(client.pending.empty());
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 2u);
  world.DestroyImmediate(&net->gameObject());
}

TEST_F(ServiceWrappersTest, RepliesAreLogged) {
  ServiceSettings::Current().eventLogEndpoint = "https://logs.example.net";
  fw::LogCapture log;
  NetUtility* net = Add<NetUtility>("Net");
  net->Get("https://logs.example.net/AppLog_OT/event?paramStr=e30=");
  ASSERT_EQ(client.pending.size(), 1u);
  EXPECT_EQ(client.pending[0].url, "https://logs.example.net/AppLog_OT/event?paramStr=e30=");
  // The result holds the success flag, the body and the error text, in that order.
  client.AnswerAll({true, R"({"code":"200","msg":"ok"})", ""});
  EXPECT_TRUE(log.Contains(fw::LogLevel::Debug, "Code:200  Msg:ok"));

  net->Get("https://logs.example.net/x");
  client.AnswerAll({false, "", "HTTP 503"});
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "发起网络请求失败： -HTTP 503"));

  net->Get("https://logs.example.net/x");
  // The count covers the whole test: one error from the HTTP 503 above and one from this body.
  client.AnswerAll({true, "<html>", ""});
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error),
            2u);  // a reply that is not JSON is an error, not a crash

  // A reply that arrives after its component is gone is dropped.
  log.Clear();
  net->Get("https://logs.example.net/x");
  // The request is still pending when its component goes, so the callback has to notice this and
  // leave the destroyed object alone.
  world.DestroyImmediate(&net->gameObject());
  client.AnswerAll({true, R"({"code":"1","msg":"late"})", ""});
  EXPECT_FALSE(log.Contains(fw::LogLevel::Debug, "late"));
}

TEST_F(ServiceWrappersTest, ComponentsComeFromTemplates) {
  // The document names its components by text, so their types must be registered before it is
  // instantiated.
  RegisterServiceComponents();
  eng::MemoryAssetProvider assets;
  eng::TemplateInstantiator instantiator(world, assets);
  // The json library turns a braced list of string-first pairs into an object and other lists into
  // an array. Hence the extra braces around each component, which keep "components" an array of
  // objects.
  nlohmann::json doc = {{"root",
                         {{"name", "Services"},
                          {"components",
                           {{{"type", "NetUtility"}},
                            {{"type", "AdService"}, {"IsDebug", true}},
                            {{"type", "Tracking"}},
                            {{"type", "GamesServiceManager"}}}}}}};
  auto result =
      instantiator.InstantiateDocument(doc, "Assets/GameMain/Test/Services.json", nullptr);
  ASSERT_TRUE(result) << result.ErrorText();
  EXPECT_TRUE(result.root->GetComponent<AdService>()->IsDebug);
  EXPECT_EQ(Tracking::instance, result.root->GetComponent<Tracking>());
  EXPECT_NE(result.root->GetComponent<GamesServiceManager>(), nullptr);
  EXPECT_EQ(NetUtility::instance, result.root->GetComponent<NetUtility>());
  world.DestroyImmediate(result.root);
}

}  // namespace
}  // namespace Ombrel
