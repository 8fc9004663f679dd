#include "framework/setting/setting_manager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/file/file_io.h"
#include "framework/file/paths.h"
#include "framework/log/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class SettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::Paths::SetUserDataDir(dir.string());
  }
  std::string File() const { return (dir / fw::SettingManager::kFileName).string(); }
  TempDir dir{"fw_setting"};
};

TEST_F(SettingTest, ValuesSavedByOneProcessAreReadByTheNext) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    fw::SettingManager writer;
    writer.SetInt("Setting.Language", 10);
    writer.SetBool("Agreement", true);
    writer.SetFloat("Setting.MusicVolume", 0.35f);
    writer.SetString("Path/with.dots", "x/y");
    _exit(writer.Save() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  fw::SettingManager reader;
  EXPECT_EQ(reader.GetInt("Setting.Language"), 10);
  EXPECT_TRUE(reader.GetBool("Agreement"));
  EXPECT_FLOAT_EQ(reader.GetFloat("Setting.MusicVolume", 1.f), 0.35f);
  EXPECT_EQ(reader.GetString("Path/with.dots"), "x/y");
  EXPECT_FLOAT_EQ(reader.GetFloat("Setting.SoundVolume", 1.f), 1.f);
  EXPECT_TRUE(reader.RemoveSetting("Agreement"));
  EXPECT_FALSE(reader.HasSetting("Agreement"));
  EXPECT_EQ(reader.Count(), 3);
}

TEST_F(SettingTest, ACorruptFileGivesDefaultsWithALoggedError) {
  for (std::string content : {std::string("{\"Setting.Language\": 10"), std::string("[1,2]"), std::string("\xff\xfe\0", 3)}) {
    std::ofstream(File(), std::ios::binary) << content;
    fw::LogCapture log;
    fw::SettingManager s;
    EXPECT_EQ(s.GetInt("Setting.Language", 3), 3);
    EXPECT_FALSE(s.GetBool("Agreement"));
    EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 1u);
  }
}

TEST_F(SettingTest, AFailedSaveIsLoggedAndKeepsTheOldFile) {
  fw::SettingManager s;
  s.SetInt("a", 1);
  ASSERT_TRUE(s.Save());
  std::string before = fw::FileIO::ReadAll(File()).value();
  s.SetInt("a", 2);
  fw::LogCapture log;
  {
    fw::ScopedWriteFault fault([](const std::string&) { return std::optional<std::string>("no space left"); });
    EXPECT_FALSE(s.Save());
  }
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "no space left"));
  EXPECT_EQ(fw::FileIO::ReadAll(File()).value(), before);
}

TEST_F(SettingTest, WrongTypesGiveTheDefault) {
  fw::SettingManager s;
  s.SetString("Setting.Language", "ten");
  s.SetInt("i", 4);
  fw::LogCapture log;
  EXPECT_EQ(s.GetInt("Setting.Language", 10), 10);
  EXPECT_FLOAT_EQ(s.GetFloat("i"), 4.f);
  EXPECT_FALSE(s.GetBool("i"));
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 2u);
}

}  // namespace
