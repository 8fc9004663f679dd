#pragma once
// One record of the event-log service: the device and an event, sent as the Base64 of its JSON.
#include <string>

class VantorRequestData {
 public:
  static constexpr const char* kRequestPath = "/AppLog_OT/event";
  static constexpr const char* kChannelCode = "pkvmd";

  // Fields in the order the JSON object writes them.
  std::string type;
  std::string subactid;
  std::string actid;
  std::string userinfo;
  std::string timezone;
  std::string googleid;
  std::string province;
  std::string region;
  std::string os;
  std::string appver;
  std::string appcqid;
  std::string apptypeid;
  std::string accid;
  std::string deviceid;
  std::string imei;

  VantorRequestData() = default;
  // The event's ids and the device's values; timezone is the hours part of the local UTC offset.
  VantorRequestData(std::string accid, std::string type, std::string subactid, std::string actid);

  // The service's endpoint: the configured scheme and host followed by "/AppLog_OT/event"; empty
  // when no endpoint is configured.
  static std::string RequestUrl();
  // "{RequestUrl}?paramStr={Base64 of the UTF-8 JSON}", the Base64 left unescaped.
  static std::string GetUri(const VantorRequestData& data);
  // The record as one JSON object of fifteen text members, in field order.
  std::string ToJson() const;
};

// The service's reply.
struct BaseResponse {
  std::string code;
  std::string msg;
};
