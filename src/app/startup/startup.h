#pragma once
// The game's start-up on a ready host: the one call both executables make.
namespace Ombrel::App {

class GameHost;

void StartGame(GameHost& host);

}  // namespace Ombrel::App
