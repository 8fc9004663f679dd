/*
 * Writes the campaign summary to disk and has a Python process draw the report from it. The JSON
 * is closed before the script starts, and it stays in the folder when the script is missing or
 * fails.
 */
#include "app/sim/sim_report.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <vector>

extern char** environ;

namespace Ombrel::App {

namespace fs = std::filesystem;

bool WriteCampaignReport(const nlohmann::json& summary, const fs::path& dir,
                         const fs::path& simulatorPath, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path json = dir / "campaign.json";
  {
    std::ofstream out(json);
    out << summary.dump(1) << "\n";
    if (!out) {
      error = "can not write " + json.string();
      return false;
    }
  }
  const fs::path script = simulatorPath.parent_path() / "campaign_report.py";
  if (!fs::is_regular_file(script, ec)) {
    error = "the report script " + script.string() + " is missing";
    return false;
  }
  std::vector<std::string> args = {"python3", script.string(), json.string(), dir.string()};
  // The pointers lead into the strings of args, which must stay unchanged until the spawn;
  // posix_spawnp needs the closing null.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "python3", nullptr, nullptr, argv.data(), environ) != 0) {
    error = "python3 could not be started";
    return false;
  }
  int status = 0;
  // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first; a script
  // ended by a signal counts as failed.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the report script failed";
    return false;
  }
  return true;
}

}  // namespace Ombrel::App
