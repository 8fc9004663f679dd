#pragma once
// The game's own start-up on a ready host: the framework is pointed at the host's devices and
// folders, every component type and class is registered, and the launcher scene is built; its
// procedures then run from ProcedureLaunch on.
namespace Ombrel::App {

class GameHost;

// False (logged) when the launcher scene can not be built.
bool StartGameShell(GameHost& host);

}  // namespace Ombrel::App
