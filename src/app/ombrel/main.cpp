// The game in a desktop window. It takes no command line; player data goes to the per-user folder.
#include <chrono>
#include <cstdio>
#include <exception>

#include "app/host/game_host.h"
#include "app/startup/startup.h"
#include "engine/random/random_streams.h"
#include "framework/log/log.h"
#include "platform/sdl_video/sdl_system.h"

int main(int, char**) {
  try {
    // Each session plays its own draws; the probe and the tests keep the fixed default seed.
    eng::RandomStreams::SetMasterSeed(
        uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    Ombrel::App::HostOptions options;
    options.dataDir = plat::SdlSystem::PrefPath();
    Ombrel::App::GameHost host(options);
    if (host.dataDir().empty())
      fw::Log::Warning("No per-user data folder: progress will not be saved.");
    Ombrel::App::StartGame(host);
    host.RunWindowLoop();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ombrel: %s\n", e.what());
    return 1;
  }
}
