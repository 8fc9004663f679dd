#include "app/startup/startup.h"

#include "app/demo/demo_scene.h"

namespace Ombrel::App {

// Until the game's own start-up exists, both executables show the demo scene.
void StartGame(GameHost& host) { BuildDemoScene(host); }

}  // namespace Ombrel::App
