#include "app/probe/probe_options.h"

#include <charconv>

namespace Ombrel::App {
bool ParseScreenSize(const std::string& s, int& w, int& h) {
  size_t x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto a = std::from_chars(s.data(), s.data() + x, w);
  auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
  return a.ec == std::errc() && a.ptr == s.data() + x && b.ec == std::errc() && b.ptr == s.data() + s.size() &&
         w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

std::optional<ProbeOptions> ParseProbeOptions(const std::vector<std::string>& args, std::string& error) {
  ProbeOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--data-dir" && a != "--script" && a != "--log" && a != "--status" && a != "--shots" &&
        a != "--screen") {
      error = "unknown option " + a;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "option " + a + " needs a value";
      return std::nullopt;
    }
    const std::string& v = args[++i];
    if (a == "--data-dir") o.dataDir = v;
    else if (a == "--script") o.scriptPath = v;
    else if (a == "--log") o.logPath = v;
    else if (a == "--status") o.statusPath = v;
    else if (a == "--shots") o.shotsDir = v;
    else if (a == "--screen") {
      if (!ParseScreenSize(v, o.screenWidth, o.screenHeight)) {
        error = "--screen takes WIDTHxHEIGHT, each 16 to 8192 pixels (such as 1080x2340)";
        return std::nullopt;
      }
    }
  }
  if (o.dataDir.empty() || o.scriptPath.empty()) {
    error = "--data-dir and --script are required";
    return std::nullopt;
  }
  return o;
}

}  // namespace Ombrel::App
