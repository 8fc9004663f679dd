#pragma once
// Where the game's files are. The app sets the user data folder from SDL's per-user preference
// path (the probe from its --data-dir) and the asset folder from the build layout; nothing is
// ever written beside the executable or in the working directory.
#include <string>

namespace fw {

class Paths {
 public:
  static void SetUserDataDir(std::string dir);
  // Empty until set: writers refuse to write (logged) rather than fall back to the working dir.
  static const std::string& UserDataDir();
  // A file in the user data folder ("" when the folder is not set).
  static std::string UserDataFile(const std::string& fileName);

  // The folder that holds "GameMain/..." (the build's Assets folder). Defaults to the
  // OMBREL_ASSETS environment variable when set.
  static void SetAssetsDir(std::string dir);
  static const std::string& AssetsDir();
  // "Assets/GameMain/Configs/DefaultConfig.txt" -> "<assets
  // dir>/GameMain/Configs/DefaultConfig.txt";
  // "" with error for a name outside "Assets/", with "..", or absolute.
  static std::string ResolveAsset(const std::string& assetName, std::string* error = nullptr);
};

}  // namespace fw
