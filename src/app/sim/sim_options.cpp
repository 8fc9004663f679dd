/*
 * Turns the command line into SimOptions, or into an error text at the first bad argument. One
 * pass reads the options in any order and notes which kinds were given; the rules on which options
 * go together are checked after it, when it is known whether this is a campaign or a single
 * battle.
 */
#include "app/sim/sim_options.h"

#include <charconv>
#include <cmath>

#include "app/probe/probe_options.h"

namespace Ombrel::App {

namespace {
// The whole text must be the number: "12x", " 12", "+12" and an empty text are refused, and so is
// a value that T can not hold. After a refusal out may already be changed, as "12x" leaves 12 in
// it.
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
  // Set by the options that only a campaign takes and judged after the loop, so --campaign may
  // also come behind them.
  bool campaignOnly = false;
  bool havePicker = false;  // an option of the campaign given to a single battle
  auto fail = [&](std::string why) -> std::optional<SimOptions> {
    error = std::move(why);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--campaign") {
      o.campaign = true;
      continue;
    }
    // Every option that takes a value must stand here and have a branch below: without the entry
    // it is refused as unknown, without the branch its value is swallowed silently.
    static const char* const known[] = {
        "--stage",    "--seed",   "--dt",     "--picker",    "--scenario", "--max-seconds",
        "--data-dir", "--save",   "--json",   "--events",    "--screen",   "--shots",
        "--tries",    "--policy", "--report", "--last-stage"};
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || a == k;
    if (!isKnown) return fail("unknown option " + a);
    if (i + 1 >= args.size()) return fail("option " + a + " needs a value");
    // Steps past the value, so the loop goes on at the next option. An option given twice keeps
    // its last value.
    const std::string& v = args[++i];
    if (a == "--tries") {
      if (!ParseNumber(v, o.tries) || o.tries < 1)
        return fail("--tries takes a count of 1 or more");
      campaignOnly = true;
    } else if (a == "--last-stage") {
      if (!ParseNumber(v, o.lastStage) || o.lastStage < 1)
        return fail("--last-stage takes a stage id");
      campaignOnly = true;
    } else if (a == "--policy") {
      if (v == "greedy")
        o.policy = SpendPolicy::Greedy;
      else if (v == "none")
        o.policy = SpendPolicy::None;
      else
        return fail("--policy takes greedy or none");
      campaignOnly = true;
    } else if (a == "--report") {
      o.reportDir = v;
      campaignOnly = true;
    } else if (a == "--stage") {
      if (!ParseNumber(v, o.stage)) return fail("--stage takes a stage id");
      haveStage = true;
    } else if (a == "--seed") {
      if (!ParseNumber(v, o.seed)) return fail("--seed takes a whole number of 0 or more");
      haveSeed = true;
    } else if (a == "--dt") {
      // Written as a negated range so that "nan", which parses as a number, is refused too: each
      // comparison with it is false.
      if (!ParseNumber(v, o.dt) || !(o.dt > 0 && o.dt <= 0.25))
        return fail("--dt takes seconds above 0, at most 0.25");
    } else if (a == "--picker") {
      // Remembers that the picker was chosen, so that --campaign with --picker first keeps First
      // and does not fall back to Weighted.
      havePicker = true;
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
      // "inf" parses and is above 0, so it takes the isfinite test to refuse it.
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
  if (o.campaign) {
    if (haveStage) return fail("--campaign plays every stage: it takes no --stage");
    if (!o.scenarioPath.empty() || !o.eventsPath.empty() || !o.shotsDir.empty())
      return fail("--campaign takes no --scenario, --events or --shots");
    if (!havePicker) o.picker = BuffPicker::Weighted;  // the campaign's player picks by weight
    return o;
  }
  // Checked before the required options, so --tries 3 on its own is answered with the need for
  // --campaign, not with the missing stage and seed.
  if (campaignOnly) return fail("--tries, --policy, --last-stage and --report need --campaign");
  if (!haveStage || !haveSeed) return fail("--stage and --seed are required");
  return o;
}

}  // namespace Ombrel::App
