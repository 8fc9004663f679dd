/*
 * Checks the event record that is sent to the log server: its time zone field, its JSON text and
 * the address built from both endpoint and record. The settings, the device identity and the time
 * zone are fixed before a record is made, so the expected texts are the same on any machine.
 */
#include "shell/services/vantor_request_data.h"

#include <gtest/gtest.h>

#include "shell/services/service_settings.h"
#include "support/scoped_time_zone.h"

namespace Ombrel {
namespace {

class VantorRequestDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceSettings::Current() = {};
    DeviceIdentity::Current() = {"中国", "Linux 6.1", "1.0.0", "dev-42"};
  }
  void TearDown() override {
    ServiceSettings::Current() = {};
    DeviceIdentity::Current() = {};
  }
};

TEST_F(VantorRequestDataTest, TimeZoneIsTheHoursOfTheLocalOffset) {
  // POSIX zone strings count west of Greenwich as positive, so the signs are reversed: "IST-5:30"
  // lies 5:30 ahead of UTC and gives "5". Minutes are dropped toward zero, so "NST3:30" gives "-3"
  // and not "-4".
  const std::pair<const char*, const char*> cases[] = {
      {"IST-5:30", "5"}, {"PST8", "-8"}, {"NST3:30", "-3"}, {"UTC0", "0"}, {"NZST-12", "12"}};
  for (const auto& [zone, hours] : cases) {
    ScopedTimeZone tz(zone);
    EXPECT_EQ(VantorRequestData("a", "t", "s", "x").timezone, hours) << zone;
  }
}

TEST_F(VantorRequestDataTest, JsonHoldsTheFifteenFieldsInOrder) {
  ServiceSettings::Current().appTypeId = "123456";
  ScopedTimeZone tz("IST-5:30");
  VantorRequestData data("acc-1", "login", "s2", "a3");
  // The whole text is compared, so a change in field order fails too, as would escaping the
  // Chinese region name.
  EXPECT_EQ(
      data.ToJson(),
      R"({"type":"login","subactid":"s2","actid":"a3","userinfo":"","timezone":"5","googleid":"",)"
      R"("province":"","region":"中国","os":"Linux 6.1","appver":"1.0.0","appcqid":"pkvmd",)"
      R"("apptypeid":"123456","accid":"acc-1","deviceid":"dev-42","imei":""})");
}

TEST_F(VantorRequestDataTest, GetUriIsTheEndpointWithTheBase64OfTheJson) {
  ServiceSettings::Current().appTypeId = "123456";
  ServiceSettings::Current().eventLogEndpoint = "https://logs.example.net";
  ScopedTimeZone tz("IST-5:30");
  VantorRequestData data("acc-1", "login", "s2", "a3");
  EXPECT_EQ(VantorRequestData::RequestUrl(), "https://logs.example.net/AppLog_OT/event");
  // The JSON of the test above in Base64, with its closing "=" left as it is.
  EXPECT_EQ(VantorRequestData::GetUri(data),
            "https://logs.example.net/AppLog_OT/event?paramStr="
            "eyJ0eXBlIjoibG9naW4iLCJzdWJhY3RpZCI6InMyIiwiYWN0aWQiOiJhMyIsInVzZXJpbmZvIjoiIiwidGltZX"
            "pvbmUiOiI1Ii"
            "wiZ29vZ2xlaWQiOiIiLCJwcm92aW5jZSI6IiIsInJlZ2lvbiI6IuS4reWbvSIsIm9zIjoiTGludXggNi4xIiwi"
            "YXBwdmVyIjoi"
            "MS4wLjAiLCJhcHBjcWlkIjoicGt2bWQiLCJhcHB0eXBlaWQiOiIxMjM0NTYiLCJhY2NpZCI6ImFjYy0xIiwiZG"
            "V2aWNlaWQiOi"
            "JkZXYtNDIiLCJpbWVpIjoiIn0=");
}

TEST_F(VantorRequestDataTest, NothingIsBuiltInByDefault) {
  // An empty endpoint gives an empty address, not the bare path.
  EXPECT_EQ(VantorRequestData::RequestUrl(), "");
  EXPECT_EQ(VantorRequestData("a", "t", "s", "x").apptypeid, "");
}

}  // namespace
}  // namespace Ombrel
