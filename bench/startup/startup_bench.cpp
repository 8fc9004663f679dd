// bench_startup [--runs N] [--assets DIR] [--headless]: launch to agreement-ready on a fresh data
// folder, each run a new process of this program, with the run's peak memory through start-up.
// Prints every run, then the medians beside the goals. By default the game opens its window and
// runs its own window loop (on a machine without a display, run it under xvfb-run); --headless
// times the probe's road instead (the virtual clock, a software screen of the full screen size,
// a fixed number of loads a frame).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/host/game_host.h"
#include "app/probe/scene_dump.h"
#include "app/startup/startup.h"

namespace {
namespace fs = std::filesystem;

constexpr double kGoalSeconds = 0.3;
constexpr double kGoalMiB = 100;
constexpr int kFrameLimit = 3600;  // a minute of virtual time: start-up is stuck past that

// One start-up in this process; writes "<frames> <peak KiB>" to fd once the agreement shows.
int RunOnce(int fd, const std::string& dataDir, bool headless) {
  Ombrel::App::HostOptions options;
  options.headless = headless;
  options.dataDir = dataDir;
  Ombrel::App::GameHost host(options);
  Ombrel::App::StartGame(host);
  eng::Rect rect;
  int frame = 0;
  bool ready = false;
  auto afterFrame = [&] {
    ready = Ombrel::App::FindClickTarget(host.world(), "Accept", rect) != nullptr;
    return !ready && ++frame < kFrameLimit;
  };
  if (headless) {
    do host.virtualClock()->Advance(1.0 / 60.0);
    while (host.Frame() && afterFrame());
  } else {
    host.RunWindowLoop(afterFrame);
  }
  if (!ready) {
    std::fprintf(stderr, "bench_startup: no agreement form after %d frames\n", frame);
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::string line = std::to_string(frame + 1) + " " + std::to_string(usage.ru_maxrss) + "\n";
  return write(fd, line.data(), line.size()) == ssize_t(line.size()) ? 0 : 1;
}

struct Run {
  double seconds = 0;
  int frames = 0;
  double peakMiB = 0;
};

bool Launch(const char* self, const std::string& dataDir, bool headless, Run& run) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return false;
  std::fflush(stdout);  // the child must not print what this process buffered
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(pipeFd[0]);
    // The game's log is not the benchmark's output.
    int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);  // a failed run shows in its exit code and the missing report
    }
    std::string fd = std::to_string(pipeFd[1]);
    execl(self, self, headless ? "--child-headless" : "--child", fd.c_str(), dataDir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFd[1]);
  char buffer[64] = {};
  ssize_t n = read(pipeFd[0], buffer, sizeof buffer - 1);
  auto ready = std::chrono::steady_clock::now();
  close(pipeFd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (n <= 0) return false;
  long peakKiB = 0;
  if (std::sscanf(buffer, "%d %ld", &run.frames, &peakKiB) != 2) return false;
  run.seconds = std::chrono::duration<double>(ready - start).count();
  run.peakMiB = double(peakKiB) / 1024.0;
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 &&
      (std::string(argv[1]) == "--child" || std::string(argv[1]) == "--child-headless")) {
    try {
      return RunOnce(std::atoi(argv[2]), argv[3], std::string(argv[1]) == "--child-headless");
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_startup: %s\n", e.what());
      return 1;
    }
  }
  int runs = 7;
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (flag == "--headless")
      headless = true;
    else if (flag == "--runs" && i + 1 < argc)
      runs = std::clamp(std::atoi(argv[++i]), 1, 100);
    else if (flag == "--assets" && i + 1 < argc)
      setenv("OMBREL_ASSETS", argv[++i], 1);
    else {
      std::fprintf(stderr, "usage: bench_startup [--runs N] [--assets DIR] [--headless]\n");
      return 2;
    }
  }
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("SDL_VIDEODRIVER")) {
    std::fprintf(
        stderr,
        "bench_startup: no display for the window: run it under xvfb-run, or pass --headless\n");
    return 2;
  }
  fs::path base = fs::temp_directory_path() / ("ombrel-bench-startup-" + std::to_string(getpid()));
  std::vector<double> seconds, peaks;
  for (int i = 0; i <= runs; ++i) {  // run 0 warms the file cache and is not counted
    fs::path dir = base / std::to_string(i);
    Run run;
    bool ok = Launch(argv[0], dir.string(), headless, run);
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (!ok) {
      std::fprintf(stderr, "bench_startup: run %d failed\n", i);
      fs::remove_all(base, ec);
      return 1;
    }
    if (i == 0) continue;
    std::printf("run %d: %.3f s, %d frames, peak %.1f MiB\n", i, run.seconds, run.frames,
                run.peakMiB);
    seconds.push_back(run.seconds);
    peaks.push_back(run.peakMiB);
  }
  std::error_code ec;
  fs::remove_all(base, ec);
  std::printf("launch to agreement-ready (%s): %.3f s median (goal %.2f s)\n",
              headless ? "headless" : "window", Median(seconds), kGoalSeconds);
  std::printf("peak memory through start-up: %.1f MiB median (goal %.0f MiB)\n", Median(peaks),
              kGoalMiB);
  return 0;
}
