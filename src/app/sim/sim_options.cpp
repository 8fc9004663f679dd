#include "app/sim/sim_options.h"

#include <charconv>
#include <cmath>

#include "app/probe/probe_options.h"

namespace Ombrel::App {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}
}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args,
                                          std::string& error) {
  SimOptions o;
  bool haveStage = false, haveSeed = false;
  auto fail = [&](std::string why) -> std::optional<SimOptions> {
    error = std::move(why);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    static const char* const known[] = {"--stage",    "--seed",        "--dt",       "--picker",
                                        "--scenario", "--max-seconds", "--data-dir", "--save",
                                        "--json",     "--events",      "--screen",   "--shots"};
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || a == k;
    if (!isKnown) return fail("unknown option " + a);
    if (i + 1 >= args.size()) return fail("option " + a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--stage") {
      if (!ParseNumber(v, o.stage)) return fail("--stage takes a stage id");
      haveStage = true;
    } else if (a == "--seed") {
      if (!ParseNumber(v, o.seed)) return fail("--seed takes a whole number of 0 or more");
      haveSeed = true;
    } else if (a == "--dt") {
      if (!ParseNumber(v, o.dt) || !(o.dt > 0 && o.dt <= 0.25))
        return fail("--dt takes seconds above 0, at most 0.25");
    } else if (a == "--picker") {
      if (v == "first")
        o.picker = BuffPicker::First;
      else if (v == "weighted")
        o.picker = BuffPicker::Weighted;
      else if (v == "script")
        o.picker = BuffPicker::Script;
      else if (v == "none")
        o.picker = BuffPicker::None;
      else
        return fail("--picker takes first, weighted, script or none");
    } else if (a == "--max-seconds") {
      if (!ParseNumber(v, o.maxSeconds) || !(o.maxSeconds > 0) || !std::isfinite(o.maxSeconds))
        return fail("--max-seconds takes seconds above 0");
    } else if (a == "--scenario")
      o.scenarioPath = v;
    else if (a == "--data-dir")
      o.dataDir = v;
    else if (a == "--save")
      o.savePath = v;
    else if (a == "--json")
      o.jsonPath = v;
    else if (a == "--events")
      o.eventsPath = v;
    else if (a == "--shots")
      o.shotsDir = v;
    else if (a == "--screen" && !ParseScreenSize(v, o.screenWidth, o.screenHeight))
      return fail("--screen takes WIDTHxHEIGHT, each 16 to 8192 pixels (such as 1080x2340)");
  }
  if (!haveStage || !haveSeed) return fail("--stage and --seed are required");
  return o;
}

}  // namespace Ombrel::App
