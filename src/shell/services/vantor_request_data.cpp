/*
 * Builds an event-log record and turns it into a request address. The constructor joins the
 * event's ids with the device and service settings, ToJson writes the fields, and GetUri appends
 * their Base64 to the configured endpoint.
 */
#include "shell/services/vantor_request_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/util/local_calendar.h"
#include "base/util/time_utility.h"
#include "shell/services/base64.h"
#include "shell/services/service_settings.h"

namespace {

// Hours of the local offset from UTC now, minutes dropped (UTC+05:30 gives 5, UTC-03:30 gives -3).
std::string TimeZoneHours() {
  return std::to_string(
      Ombrel::LocalCalendar::UtcOffsetSeconds(Ombrel::TimeUtility::GetCurrentTimeStamp()) / 3600);
}

}  // namespace

// Settings and device values are copied here, so both must be filled before a record is made;
// later changes don't reach it. All four parameters are strings, so swapped arguments still
// compile: accid comes first here but is near the end of the JSON.
VantorRequestData::VantorRequestData(std::string accid_, std::string type_, std::string subactid_,
                                     std::string actid_)
    : type(std::move(type_)), subactid(std::move(subactid_)), actid(std::move(actid_)) {
  const Ombrel::DeviceIdentity& device = Ombrel::DeviceIdentity::Current();
  timezone = TimeZoneHours();
  region = device.region;
  os = device.os;
  appver = device.appVersion;
  apptypeid = Ombrel::ServiceSettings::Current().appTypeId;
  appcqid = kChannelCode;
  accid = std::move(accid_);
  deviceid = device.deviceId;
}

std::string VantorRequestData::RequestUrl() {
  const std::string& endpoint = Ombrel::ServiceSettings::Current().eventLogEndpoint;
  if (endpoint.empty()) return "";
  return endpoint + kRequestPath;
}

std::string VantorRequestData::GetUri(const VantorRequestData& data) {
  // With no endpoint this yields a text starting at "?paramStr="; NetUtility sends nothing in that
  // state.
  return fmt::format("{0}?paramStr={1}", RequestUrl(), Ombrel::Base64Encode(data.ToJson()));
}

std::string VantorRequestData::ToJson() const {
  // ordered_json keeps insertion order, where plain json would sort the names. Fields the
  // constructor doesn't set, such as imei, are written as empty texts.
  nlohmann::ordered_json j;
  j["type"] = type;
  j["subactid"] = subactid;
  j["actid"] = actid;
  j["userinfo"] = userinfo;
  j["timezone"] = timezone;
  j["googleid"] = googleid;
  j["province"] = province;
  j["region"] = region;
  j["os"] = os;
  j["appver"] = appver;
  j["appcqid"] = appcqid;
  j["apptypeid"] = apptypeid;
  j["accid"] = accid;
  j["deviceid"] = deviceid;
  j["imei"] = imei;
  // Texts that are not valid UTF-8 are written with replacement characters rather than throwing.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
