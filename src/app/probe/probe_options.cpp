/*
 * Turns the probe's argument list into a ProbeOptions, or into nothing and one error text.
 * ParseProbeOptions walks the arguments once, storing plain values as they come and handing
 * structured ones to ParseScreenSize or ParseArea. Numbers count only when the whole text is
 * consumed, so trailing characters are refused.
 */
#include "app/probe/probe_options.h"

#include <charconv>
#include <cmath>

namespace Ombrel::App {

// The range is tested last, after w and h have been written, so on false they may already hold new
// values.
bool ParseScreenSize(const std::string& s, int& w, int& h) {
  size_t x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto a = std::from_chars(s.data(), s.data() + x, w);
  auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
  return a.ec == std::errc() && a.ptr == s.data() + x && b.ec == std::errc() &&
         b.ptr == s.data() + s.size() && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

namespace {
// "X,Y,W,H": four finite numbers, the size not negative.
bool ParseArea(const std::string& s, std::array<float, 4>& out) {
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The fourth number runs to the end of the text, so in "0,0,10,20,5" it stops at the last
    // comma and the whole text is refused.
    size_t end = i < 3 ? s.find(',', start) : s.size();
    if (end == std::string::npos) return false;
    auto r = std::from_chars(s.data() + start, s.data() + end, out[i]);
    if (r.ec != std::errc() || r.ptr != s.data() + end || !std::isfinite(out[i])) return false;
    start = end + 1;
  }
  return out[2] >= 0 && out[3] >= 0;
}
}  // namespace

std::optional<ProbeOptions> ParseProbeOptions(const std::vector<std::string>& args,
                                              std::string& error) {
  ProbeOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--no-render") {
      o.render = false;
      continue;
    }
    if (a != "--data-dir" && a != "--script" && a != "--log" && a != "--status" && a != "--shots" &&
        a != "--screen" && a != "--safe-area" && a != "--seed") {
      error = "unknown option " + a;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "option " + a + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like: "--log --status" logs to a
    // file named "--status". A repeated option keeps its last value.
    const std::string& v = args[++i];
    if (a == "--data-dir")
      o.dataDir = v;
    else if (a == "--script")
      o.scriptPath = v;
    else if (a == "--log")
      o.logPath = v;
    else if (a == "--status")
      o.statusPath = v;
    else if (a == "--shots")
      o.shotsDir = v;
    else if (a == "--seed") {
      // Reading into an unsigned type refuses a minus sign as well as a value beyond 64 bits.
      uint64_t seed = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
        error = "--seed takes a whole number of 0 or more";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--safe-area") {
      std::array<float, 4> area{};
      if (!ParseArea(v, area)) {
        error =
            "--safe-area takes X,Y,W,H in screen pixels from the lower-left corner (such as "
            "0,0,1080,2240)";
        return std::nullopt;
      }
      o.safeArea = area;
    } else if (a == "--screen") {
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
