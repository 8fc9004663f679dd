// The headless probe: the game's real frame loop on a virtual clock, driven by a script.
// Exit codes: 0 the script ran to its end; 1 a command, the game or the last status write failed;
// 2 bad options, script, log or status file.
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/host/game_host.h"
#include "app/probe/probe_options.h"
#include "app/probe/probe_runner.h"
#include "app/probe/probe_script.h"
#include "app/startup/startup.h"
#include "engine/random/random_streams.h"
#include "framework/log/log.h"

namespace {

bool WriteStatus(const std::string& path, const nlohmann::json& status) {
  if (path.empty()) return true;
  std::ofstream out(path);
  out << status.dump(1) << "\n";
  if (!out)
    std::fprintf(stderr, "ombrel-probe: could not write the status file %s\n", path.c_str());
  return bool(out);
}

// The status of a run that stopped before its script's end, with nothing of the game to report.
nlohmann::json StoppedStatus(const std::string& error) {
  return {{"procedure", nullptr}, {"forms", nlohmann::json::array()},
          {"frames", 0},          {"log", Ombrel::App::ProbeRunner::LogCounts()},
          {"result", "error"},    {"error", error}};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Ombrel::App;
  std::string error;
  auto options = ParseProbeOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "ombrel-probe: %s\n%s\n", error.c_str(), kProbeUsage);
    return 2;
  }
  // Written first and replaced at the end, so that a run that stops early (or crashes) never
  // leaves an older run's "ok" in the status file.
  if (!WriteStatus(options->statusPath,
                   StoppedStatus("the probe stopped before the end of its script")))
    return 2;
  std::ifstream scriptFile(options->scriptPath);
  if (!scriptFile) {
    std::fprintf(stderr, "ombrel-probe: can not read the script %s\n", options->scriptPath.c_str());
    WriteStatus(options->statusPath,
                StoppedStatus("can not read the script " + options->scriptPath));
    return 2;
  }
  std::stringstream source;
  source << scriptFile.rdbuf();
  auto script = ParseProbeScript(source.str(), error);
  if (!script) {
    std::fprintf(stderr, "ombrel-probe: %s: %s\n", options->scriptPath.c_str(), error.c_str());
    // Nothing ran: the status says so, so a caller reading only the status file sees why.
    WriteStatus(options->statusPath, StoppedStatus(options->scriptPath + ": " + error));
    return 2;
  }

  std::unique_ptr<std::ofstream> logFile;
  int sinkId = -1;
  if (!options->logPath.empty()) {
    logFile = std::make_unique<std::ofstream>(options->logPath);
    if (!*logFile) {
      std::fprintf(stderr, "ombrel-probe: can not write the log %s\n", options->logPath.c_str());
      WriteStatus(options->statusPath, StoppedStatus("can not write the log " + options->logPath));
      return 2;
    }
    std::ofstream* f = logFile.get();
    sinkId = fw::Log::AddSink([f](fw::LogLevel level, std::string_view line) {
      *f << "[" << fw::LogLevelName(level) << "] " << line << "\n";
      f->flush();
    });
  }

  if (options->seed) eng::RandomStreams::SetMasterSeed(*options->seed);
  int code = 0;
  try {
    HostOptions host;
    host.headless = true;
    host.dataDir = options->dataDir;
    host.screenWidth = options->screenWidth;
    host.screenHeight = options->screenHeight;
    GameHost game(host);
    if (options->safeArea) {
      const auto& a = *options->safeArea;
      game.screen().SetSafeArea({a[0], a[1], a[2], a[3]});
    }
    game.SetRenderEveryFrame(options->render);
    StartGame(game);
    ProbeRunner runner(game, *options);
    bool ok = runner.Run(*script, error);
    if (!ok) {
      fw::Log::Error("Probe stopped: {0}", error);
      std::fprintf(stderr, "ombrel-probe: %s\n", error.c_str());
      code = 1;
    }
    if (!WriteStatus(options->statusPath, runner.Status(ok, error))) code = 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ombrel-probe: %s\n", e.what());
    WriteStatus(options->statusPath, StoppedStatus(e.what()));
    code = 1;
  }
  if (sinkId >= 0) fw::Log::RemoveSink(sinkId);
  return code;
}
