// bench_stage [--stage N] [--seed S] [--stress-seconds S] (build it in a release tree)
// Fights a stage and seed to settlement in the simulator's runner (weighted picker, 1/60 s frames)
// and prints simulated seconds per wall second, the p50 and p99 frame times and the peaks of
// monsters, shots, entities and floating numbers. The stress case multiplies every monster's
// health by 1000 so the field fills, runs the same way for a while, and then steps a bare Box2D
// world with the same bodies (a solid dynamic circle per monster, a kinematic trigger box per shot,
// at their places at the fullest frame) at the same fixed step. Each case runs in a fresh process,
// which also gives it its own peak memory. The goals are printed beside the figures; none is a
// gate.
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_host.h"
#include "app/sim/sim_options.h"
#include "app/sim/sim_runner.h"
#include "app/sim/sim_scenario.h"
#include "app/startup/startup.h"
#include "battle/effects/entity_number_words.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "engine/core/transform.h"
#include "engine/random/random_streams.h"
#include "framework/entity/entity.h"
#include "shell/framework/entity/entity_loader.h"

namespace fs = std::filesystem;
using namespace Ombrel;
using namespace Ombrel::App;

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr double kStressHealth = 1000;
constexpr int kStressMonster = 300101;  // a normal monster of the first stages
constexpr int kStressCrowds = 8;
constexpr float kShotHalfWidth = 0.05f, kShotHalfLength = 0.15f;

struct Figures {
  std::string result;
  double battleSeconds = 0, frameWall = 0;
  std::vector<double> frames;   // wall seconds per battle frame
  std::vector<int> monstersAt;  // monsters on the field per battle frame
  int peakMonsters = 0, peakShots = 0, peakEntities = 0, peakNumbers = 0;
  // The fullest frame's bodies, for the bare Box2D world.
  std::vector<eng::Vec2> monsterAt;
  std::vector<float> monsterRadius;
  int shotsAtFullest = 0;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// The frames whose field held at least 90% of the peak of monsters.
std::vector<double> FullFieldFrames(const Figures& f) {
  int most = 0;
  for (int m : f.monstersAt) most = std::max(most, m);
  std::vector<double> full;
  for (size_t i = 0; i < f.frames.size(); ++i)
    if (f.monstersAt[i] * 10 >= most * 9) full.push_back(f.frames[i]);
  return full;
}

Figures Fight(int stage, uint64_t seed, double healthScale, double maxSeconds,
              const std::string& scenarioText) {
  SimOptions options;
  options.stage = stage;
  options.seed = seed;
  options.dt = kDt;
  options.picker = BuffPicker::Weighted;
  options.maxSeconds = maxSeconds;
  options.monsterHealthScale = healthScale;
  options.dataDir =
      (fs::temp_directory_path() / ("ombrel-bench-stage-" + std::to_string(getpid()))).string();
  fs::create_directories(options.dataDir);
  Figures f;
  {
    eng::RandomStreams::SetMasterSeed(seed);
    HostOptions host;
    host.headless = true;
    host.rendering = false;
    host.audio = false;
    host.dataDir = options.dataDir;
    GameHost game(host);
    StartGame(game);
    std::string error;
    std::optional<SimScenario> scenario = ParseSimScenario(scenarioText, error);
    if (!scenario) {
      std::fprintf(stderr, "bench_stage: the scenario is malformed: %s\n", error.c_str());
      std::exit(1);
    }
    SimRunner runner(game, options, std::move(*scenario));
    int fullest = -1;
    runner.SetFrameHook([&](const LevelControl& control, double wall) {
      f.frames.push_back(wall);
      f.frameWall += wall;
      const int monsters = int(control.levelBattlingData.dicMonsters.size());
      f.monstersAt.push_back(monsters);
      if (monsters > fullest) {
        fullest = monsters;
        f.monsterAt.clear();
        f.monsterRadius.clear();
        for (const auto& [id, m] : control.levelBattlingData.dicMonsters) {
          if (!m) continue;
          f.monsterAt.push_back(m->transform().position());
          f.monsterRadius.push_back(m->ColliderRadius());
        }
        f.shotsAtFullest = control.unitTally.shotsInFlight;
      }
      f.peakShots = std::max(f.peakShots, control.unitTally.peakShots);
      f.peakMonsters = std::max(f.peakMonsters, control.monsterTally.peakMonsters);
      if (!control.entityLoader) return;
      const std::vector<fw::Entity*> all = control.entityLoader->GetAllEntities();
      f.peakEntities = std::max(f.peakEntities, int(all.size()));
      int numbers = 0;
      for (fw::Entity* e : all)
        if (e && dynamic_cast<EntityNumberWords*>(e->Logic())) ++numbers;
      f.peakNumbers = std::max(f.peakNumbers, numbers);
    });
    runner.Run(error);
    f.result = runner.summary().value("result", std::string("?"));
    f.battleSeconds = runner.summary().value("battleSeconds", 0.0);
  }
  std::error_code ec;
  fs::remove_all(options.dataDir, ec);
  return f;
}

// Seconds per step of a bare Box2D world with the fullest frame's bodies: the monsters (solid
// dynamic circles) walk to the centre, the shots (kinematic trigger boxes) fly outward.
double BareBox2DStep(const Figures& f, int steps) {
  b2World world(b2Vec2(0, 0));
  std::vector<b2Body*> monsters, shots;
  for (size_t i = 0; i < f.monsterAt.size(); ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(f.monsterAt[i].x, f.monsterAt[i].y);
    def.gravityScale = 0;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = std::max(0.05f, f.monsterRadius[i]);
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1;  // solid, as the monsters' templates are: they push each other apart
    body->CreateFixture(&fd);
    monsters.push_back(body);
  }
  for (int i = 0; i < f.shotsAtFullest; ++i) {
    b2BodyDef def;
    def.type = b2_kinematicBody;
    const float a = float(i) * 2.39996f;  // golden-angle spread from the train near the centre
    def.position.Set(std::cos(a) * (1 + float(i % 7)), std::sin(a) * (1 + float(i % 7)));
    def.angle = a;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(kShotHalfWidth, kShotHalfLength);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = true;
    body->CreateFixture(&fd);
    body->SetLinearVelocity(b2Vec2(std::cos(a) * 10, std::sin(a) * 10));
    shots.push_back(body);
  }
  const auto start = std::chrono::steady_clock::now();
  for (int s = 0; s < steps; ++s) {
    for (b2Body* m : monsters) {
      b2Vec2 p = m->GetPosition();
      const float len = std::max(1e-3f, p.Length());
      m->SetLinearVelocity(b2Vec2(-p.x / len * 1.5f, -p.y / len * 1.5f));
    }
    for (b2Body* b : shots)
      if (b->GetPosition().LengthSquared() > 144) b->SetTransform(b2Vec2(0, 0), b->GetAngle());
    world.Step(float(kDt), 8, 3);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / steps;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void PrintFigures(const char* name, const Figures& f) {
  std::printf("%s: %s after %.1f battle s, %zu frames\n", name, f.result.c_str(), f.battleSeconds,
              f.frames.size());
  std::printf("  simulated s per wall s: %.1f (battle frames only)\n",
              f.frameWall > 0 ? f.battleSeconds / f.frameWall : 0);
  std::printf("  frame p50 %.3f ms, p99 %.3f ms\n", Percentile(f.frames, 0.5) * 1e3,
              Percentile(f.frames, 0.99) * 1e3);
  std::printf("  peaks: monsters %d, shots %d, entities %d, numbers %d\n", f.peakMonsters,
              f.peakShots, f.peakEntities, f.peakNumbers);
}

int RunStage(int stage, uint64_t seed) {
  Figures f = Fight(stage, seed, 1, 1200, "");
  PrintFigures("stage", f);
  const double speed = f.frameWall > 0 ? f.battleSeconds / f.frameWall : 0;
  std::printf("  goal: 200x real time or faster on one core: %.1fx (%s)\n", speed,
              speed >= 200 ? "met" : "not met");
  const double mb = PeakMegabytes();
  std::printf("  peak memory %.1f MB (goal under 150 MB: %s)\n", mb, mb < 150 ? "met" : "not met");
  return 0;
}

// The stage's waves and a crowd of its first normal monster, 50 every half second, none of which
// dies: the train is overrun in the end, and the frames with the fullest field are compared.
std::string StressScenario() {
  std::string text;
  for (int i = 0; i < kStressCrowds; ++i)
    text += "monster " + std::to_string(kStressMonster) + " 50\nseconds 0.5\n";
  return text + "seconds 600\n";
}

int RunStress(int stage, uint64_t seed, double seconds) {
  Figures f = Fight(stage, seed, kStressHealth, seconds, StressScenario());
  PrintFigures("stress (monster health x1000, 50 more monsters every 0.5 s)", f);
  const std::vector<double> full = FullFieldFrames(f);
  const double bare = BareBox2DStep(f, 2000);
  const double p50 = Percentile(full, 0.5);
  std::printf("  full-field frames (>= 90%% of the peak): %zu, p50 %.3f ms, p99 %.3f ms\n",
              full.size(), p50 * 1e3, Percentile(full, 0.99) * 1e3);
  std::printf(
      "  bare Box2D, %zu dynamic circles and %d kinematic trigger boxes at %.4f s: %.3f ms per "
      "step\n",
      f.monsterAt.size(), f.shotsAtFullest, kDt, bare * 1e3);
  std::printf(
      "  goal: the stress frame within 1.5x the bare step: full-field p50 / bare step = %.2f "
      "(%s)\n",
      bare > 0 ? p50 / bare : 0, bare > 0 && p50 <= 1.5 * bare ? "met" : "not met");
  const double mb = PeakMegabytes();
  std::printf("  peak memory %.1f MB (goal under 150 MB: %s)\n", mb, mb < 150 ? "met" : "not met");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int stage = 1;
  uint64_t seed = 42;
  double stressSeconds = 120;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (flag == "--stage" && i + 1 < argc)
      stage = std::atoi(argv[++i]);
    else if (flag == "--seed" && i + 1 < argc)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (flag == "--stress-seconds" && i + 1 < argc)
      stressSeconds = std::atof(argv[++i]);
    else {
      std::fprintf(stderr, "usage: bench_stage [--stage N] [--seed S] [--stress-seconds S]\n");
      return 2;
    }
  }
  std::printf("bench_stage: stage %d, seed %llu, %.4f s frames, weighted picker\n", stage,
              static_cast<unsigned long long>(seed), kDt);
  std::fflush(stdout);
  // Each case in its own process: a fresh game and its own peak memory.
  for (int which = 0; which < 2; ++which) {
    pid_t pid = fork();
    if (pid == 0) {
      int code = which == 0 ? RunStage(stage, seed) : RunStress(stage, seed, stressSeconds);
      std::fflush(stdout);
      _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      std::printf("case %d failed (status %d)\n", which, status);
  }
  return 0;
}
