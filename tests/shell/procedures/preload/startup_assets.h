#pragma once
// A copy of the build's asset folder (by links) in which every default atlas and background
// template the preload waits for exists: those another screen of the game has not brought yet are
// stand-ins (the loading screen's atlas under another name, an empty template), so start-up can
// be run through before all the game's art is in.
#include <filesystem>
#include <fstream>
#include <string>

namespace Ombrel::Testing {

inline std::filesystem::path MakeStartupAssets(const std::filesystem::path& built,
                                               const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  fs::remove_all(into);
  const fs::path game = built / "GameMain";
  const fs::path out = into / "GameMain";
  fs::create_directories(out / "Res" / "Atlas");
  fs::create_directories(out / "Res" / "Prefab");
  for (auto& e : fs::directory_iterator(game))
    if (e.path().filename() != "Res")
      fs::create_directory_symlink(e.path(), out / e.path().filename());
  for (auto& e : fs::directory_iterator(game / "Res")) {
    std::string name = e.path().filename().string();
    if (name == "Atlas" || name == "Prefab") {
      for (auto& f : fs::directory_iterator(e.path()))
        fs::create_symlink(f.path(), out / "Res" / name / f.path().filename());
    } else {
      fs::create_directory_symlink(e.path(), out / "Res" / name);
    }
  }
  for (const char* atlas :
       {"UIBattlePrepareForm", "UIMainForm", "UIMonsterInfoForm", "MonstersIcon", "UICaptainForm",
        "CaptainSkillsIcon", "ArmyCardIcon", "ArmyLockIcon", "BattleSelectBuffIcon",
        "UIBattlingForm", "UIStartPage", "UISettingForm", "UIAgreementForm", "SceneBattleElement",
        "SceneBattleBgTrack"}) {
    fs::path file = out / "Res" / "Atlas" / (std::string(atlas) + ".atlas");
    if (!fs::exists(file)) fs::copy_file(game / "Res" / "Atlas" / "UIStartPage.atlas", file);
  }
  for (int i = 1; i <= 10; ++i) {
    fs::path file = out / "Res" / "Prefab" / ("BattleBg_" + std::to_string(i) + ".json");
    if (!fs::exists(file))
      std::ofstream(file) << R"({"root": {"name": "BattleBg_)" << i << R"("}})";
  }
  return into;
}

}  // namespace Ombrel::Testing
