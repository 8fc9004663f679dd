#pragma once
// The shell's part of start-up: its component types and classes registered, the asset kinds and
// names it owns, and the launcher scene, whose components then run the procedures from
// ProcedureLaunch on.
#include <string>

namespace eng {
class World;
}

namespace Ombrel {

inline constexpr const char* kLauncherScene = "Assets/GameMain/Launcher/Launcher.json";

// Component types of the framework and the shell for templates and scenes, and the shell's
// classes by full name (procedures, rows, stores). Safe to call again.
void RegisterShell();
// Asset kinds of the shell's files (".asset" skeleton data and font descriptors, ".mat" materials)
// and how templates find sprites ("Atlas/sprite"), fonts, materials and skeleton data by name.
void ConfigureShellAssets();
// Reads the service settings (ServiceSettings::Load), then builds the launcher scene into a scene
// of its own; false (logged with every error) when it can not be built.
bool LoadLauncherScene(eng::World& world, const std::string& assetPath = kLauncherScene);

}  // namespace Ombrel
