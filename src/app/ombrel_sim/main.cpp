// The battle simulator: one stage fought headless on the virtual clock, with rendering and audio
// off and the forms replaced by policies, or (--campaign) every stage in turn with the gold spent
// between battles. Exit codes: 0 the battle or campaign ran (won, lost, stalled or timed out);
// 1 it could not start, a file could not be written or the report could not be drawn (the reason
// on stderr and in the summary); 2 bad options or scenario.
#include <unistd.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/host/game_host.h"
#include "app/sim/sim_campaign.h"
#include "app/sim/sim_options.h"
#include "app/sim/sim_report.h"
#include "app/sim/sim_runner.h"
#include "app/sim/sim_scenario.h"
#include "app/startup/startup.h"
#include "data/player/data_player.h"
#include "engine/random/random_streams.h"

namespace fs = std::filesystem;

namespace {
bool WriteText(const std::string& path, const std::string& text) {
  if (path.empty()) return true;
  std::ofstream out(path);
  out << text;
  if (!out) std::fprintf(stderr, "ombrel-sim: could not write %s\n", path.c_str());
  return bool(out);
}
}  // namespace

int main(int argc, char** argv) {
  using namespace Ombrel::App;
  std::string error;
  auto options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "ombrel-sim: %s\n%s\n", error.c_str(), kSimUsage);
    return 2;
  }
  SimScenario scenario;
  if (!options->scenarioPath.empty()) {
    std::ifstream file(options->scenarioPath);
    if (!file) {
      std::fprintf(stderr, "ombrel-sim: can not read the scenario %s\n",
                   options->scenarioPath.c_str());
      return 2;
    }
    std::stringstream source;
    source << file.rdbuf();
    auto parsed = ParseSimScenario(source.str(), error);
    if (!parsed) {
      std::fprintf(stderr, "ombrel-sim: %s: %s\n", options->scenarioPath.c_str(), error.c_str());
      return 2;
    }
    scenario = std::move(*parsed);
  }

  // A fresh player folder unless one is given; a given save is copied in, never written back.
  // The temporary folder is made new (mkdtemp): one left behind by a killed run, under a reused
  // process id, would hold that run's progress.
  bool temporary = options->dataDir.empty();
  if (temporary) {
    std::string pattern = (fs::temp_directory_path() / "ombrel-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("ombrel-sim: can not make a temporary player folder");
      return 1;
    }
    options->dataDir = pattern;
  }
  std::error_code ec;
  fs::create_directories(options->dataDir, ec);
  if (!options->savePath.empty()) {
    fs::copy_file(options->savePath,
                  fs::path(options->dataDir) / Ombrel::Data::DataPlayer::kSaveFileName,
                  fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "ombrel-sim: can not use the save %s: %s\n", options->savePath.c_str(),
                   ec.message().c_str());
      return 1;
    }
  }

  int code = 0;
  try {
    eng::RandomStreams::SetMasterSeed(options->seed);
    HostOptions host;
    host.headless = true;
    host.rendering = false;
    host.audio = false;
    host.shotsOnly = !options->shotsDir.empty();
    host.dataDir = options->dataDir;
    host.screenWidth = options->screenWidth;
    host.screenHeight = options->screenHeight;
    GameHost game(host);
    StartGame(game);
    if (options->campaign) {
      SimCampaign campaign(game, *options);
      if (!campaign.Run(error)) {
        std::fprintf(stderr, "ombrel-sim: the campaign stopped: %s\n", error.c_str());
        code = 1;
      }
      const std::string text = campaign.summary().dump(1) + "\n";
      if (!WriteText(options->jsonPath, text)) code = 1;
      if (options->jsonPath.empty()) std::printf("%s", text.c_str());
      if (!options->reportDir.empty() &&
          !WriteCampaignReport(campaign.summary(), options->reportDir, fs::path(argv[0]), error)) {
        std::fprintf(stderr, "ombrel-sim: no report: %s\n", error.c_str());
        code = 1;
      }
    } else {
      SimRunner runner(game, *options, std::move(scenario));
      if (!runner.Run(error)) {
        std::fprintf(stderr, "ombrel-sim: the battle can not start: %s\n", error.c_str());
        code = 1;
      }
      if (!WriteText(options->jsonPath, runner.summary().dump(1) + "\n")) code = 1;
      if (!WriteText(options->eventsPath, runner.EventLogText())) code = 1;
      if (options->jsonPath.empty()) std::printf("%s\n", runner.summary().dump(1).c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ombrel-sim: %s\n", e.what());
    code = 1;
  }
  // Only now: the game saves its player once more as it shuts down.
  if (temporary) fs::remove_all(options->dataDir, ec);
  return code;
}
