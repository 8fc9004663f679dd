#include "framework/file/file_io.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/file/paths.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class FileIOTest : public ::testing::Test {
 protected:
  TempDir dir{"fw_file"};
};

TEST_F(FileIOTest, WriteCreatesFoldersAndReplacesWholly) {
  std::string path = (dir / "a/b/player.es3").string();
  ASSERT_TRUE(fw::FileIO::WriteAtomically(path, "first version, long"));
  ASSERT_TRUE(fw::FileIO::WriteAtomically(path, "second"));
  EXPECT_EQ(fw::FileIO::ReadAll(path).value(), "second");
  // No temporary file is left beside the target.
  int files = 0;
  for (auto& e : fs::directory_iterator(dir / "a/b")) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(FileIOTest, AFailedWriteLeavesTheOldFileByteIdentical) {
  std::string path = (dir / "settings.json").string();
  std::string old("{\"a\":1}\0tail", 12);
  ASSERT_TRUE(fw::FileIO::WriteAtomically(path, old));
  {
    fw::ScopedWriteFault fault([](const std::string&) { return std::optional<std::string>("disk full"); });
    std::string error;
    EXPECT_FALSE(fw::FileIO::WriteAtomically(path, "{\"a\":2}", &error));
    EXPECT_EQ(error, "disk full");
  }
  EXPECT_EQ(fw::FileIO::ReadAll(path).value(), old);
}

TEST_F(FileIOTest, ReadOfAMissingFileGivesAnError) {
  std::string error;
  EXPECT_FALSE(fw::FileIO::ReadAll((dir / "none").string(), &error));
  EXPECT_NE(error.find("none"), std::string::npos);
}

TEST(Paths, AssetNamesOutsideTheAssetFolderAreRefused) {
  fw::Paths::SetAssetsDir("/data/Assets");
  EXPECT_EQ(fw::Paths::ResolveAsset("Assets/GameMain/Configs/DefaultConfig.txt"), "/data/Assets/GameMain/Configs/DefaultConfig.txt");
  for (const char* bad : {"Assets/GameMain/../../etc/passwd", "/etc/passwd", "Assets//x", "Other/x", "Assets/", "Assets/a/./b"}) {
    std::string error;
    EXPECT_EQ(fw::Paths::ResolveAsset(bad, &error), "") << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  fw::Paths::SetUserDataDir("/home/u/.local/share/ombrel/");
  EXPECT_EQ(fw::Paths::UserDataFile("settings.json"), "/home/u/.local/share/ombrel/settings.json");
}

}  // namespace
