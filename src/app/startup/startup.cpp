/*
 * Passes the ready host on to StartGameShell, ignoring the returned bool.
 */
#include "app/startup/startup.h"

#include "app/startup/game_startup.h"

namespace Ombrel::App {

void StartGame(GameHost& host) { StartGameShell(host); }

}  // namespace Ombrel::App
