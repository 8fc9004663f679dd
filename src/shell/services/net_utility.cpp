/*
 * Sends event-log GETs through the current WebGetClient and writes each reply to the debug log.
 * Get and HttpGet both end in Send, which checks the endpoint setting first; they differ in
 * whether the reply is dropped once the sending component is gone. VantorEvent just builds a
 * record.
 */
#include "shell/services/net_utility.h"

#include <nlohmann/json.hpp>

#include "engine/core/debug_log.h"
#include "engine/json/json_text.h"
#include "shell/services/service_settings.h"
#include "shell/services/web_get_client.h"

namespace {

void LogReply(const Ombrel::WebGetResult& result) {
  if (!result.success) {
    eng::DebugLog::Error("发起网络请求失败： -" + result.error);
    return;
  }
  BaseResponse response;
  nlohmann::json reply = eng::ParseJson(result.text);
  // The body may be something else, such as an HTML page; the log then gets at most its first 200
  // bytes.
  if (!reply.is_object()) {
    eng::DebugLog::Error("Event log reply is not a JSON object: '" + result.text.substr(0, 200) +
                         "'");
    return;
  }
  // A missing or non-text code stays empty, so {"code":0} logs "Code:".
  if (auto it = reply.find("code"); it != reply.end() && it->is_string())
    response.code = it->get<std::string>();
  if (auto it = reply.find("msg"); it != reply.end() && it->is_string())
    response.msg = it->get<std::string>();
  eng::DebugLog::Log("Code:" + response.code + "  Msg:" + response.msg);
}

}  // namespace

void NetUtility::Get(const std::string& url) { Send(url, LifeToken(), true); }

void NetUtility::HttpGet(const std::string& url) { Send(url, {}, false); }

void NetUtility::Send(const std::string& url, std::weak_ptr<char> owner, bool hasOwner) {
  if (Ombrel::ServiceSettings::Current().eventLogEndpoint.empty()) {
    eng::DebugLog::Warning("Event log endpoint is not configured; the request is not sent.");
    return;
  }
  // An empty weak_ptr also counts as expired, so without hasOwner the replies to HttpGet would be
  // dropped.
  Ombrel::WebGetClient::Current()->Get(url, [owner, hasOwner](const Ombrel::WebGetResult& result) {
    if (hasOwner && owner.expired()) return;  // the component that sent it is gone
    LogReply(result);
  });
}

VantorRequestData NetUtility::VantorEvent(const std::string& accid, const std::string& type,
                                          const std::string& subactid, const std::string& actid) {
  return VantorRequestData(accid, type, subactid, actid);
}
