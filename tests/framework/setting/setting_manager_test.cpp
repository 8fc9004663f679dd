/*
 * Checks that settings survive as a JSON file in the user data folder, and what happens when that
 * file is damaged, can't be written or holds another type than the one asked for. Each test points
 * the process-wide path at its own temporary folder and then creates managers on it; a new manager
 * stands for a new start of the program. Reads fall back to the caller's default, writes change
 * memory, and Save puts them on disk, so the tests compare a manager's answers with the file's
 * bytes.
 */
#include "framework/setting/setting_manager.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "framework/file/file_io.h"
#include "framework/file/paths.h"
#include "framework/log/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class SettingTest : public ::testing::Test {
 protected:
  void SetUp() override { fw::Paths::SetUserDataDir(dir.string()); }
  std::string File() const { return (dir / fw::SettingManager::kFileName).string(); }
  TempDir dir{"fw_setting"};
};

TEST_F(SettingTest, ValuesSavedByOneProcessAreReadByTheNext) {
  // A real second process proves that the values travel through the file and not through memory
  // shared by two managers.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    fw::SettingManager writer;
    writer.SetInt("Setting.Language", 10);
    writer.SetBool("Agreement", true);
    writer.SetFloat("Setting.MusicVolume", 0.35f);
    writer.SetString("Path/with.dots", "x/y");
    // Leaves without returning into the test runner and without running exit handlers or flushing
    // buffers copied from the parent. The exit code carries the result of Save.
    _exit(writer.Save() ? 0 : 1);
  }
  int status = 0;
  // Waiting here guarantees that the writer has finished before the reader opens the file.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  fw::SettingManager reader;
  EXPECT_EQ(reader.GetInt("Setting.Language"), 10);
  EXPECT_TRUE(reader.GetBool("Agreement"));
  // The default differs from the stored value, so a lost setting would show up as 1 instead of
  // 0.35.
  EXPECT_FLOAT_EQ(reader.GetFloat("Setting.MusicVolume", 1.f), 0.35f);
  EXPECT_EQ(reader.GetString("Path/with.dots"), "x/y");
  EXPECT_FLOAT_EQ(reader.GetFloat("Setting.SoundVolume", 1.f), 1.f);
  EXPECT_TRUE(reader.RemoveSetting("Agreement"));
  EXPECT_FALSE(reader.HasSetting("Agreement"));
  // Four settings were written and one was removed.
  EXPECT_EQ(reader.Count(), 3);
}

// Each damaged file: defaults, one logged error, the file kept aside untouched (one copy), and
// the next save writes a fresh file in its place.
TEST_F(SettingTest, ADamagedFileGivesDefaultsAndIsKeptAsideOnce) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    std::string bytes;  // what the kept copy holds, for a regular file
  };
  auto file = [](std::string bytes) {
    // The bytes are captured by value because the parameter is gone by the time the case runs.
    return [bytes](const std::string& path) { std::ofstream(path, std::ios::binary) << bytes; };
  };
  // The brackets balance, so nothing is cut off here; the difficulty is the depth, which would
  // cost a recursive parser 100,000 nested calls.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::vector<Case> cases = {
      {"empty", file(""), ""},
      {"cut short", file("{\"Setting.Language\": 10"), "{\"Setting.Language\": 10"},
      {"not JSON", file("language=10"), "language=10"},
      {"not an object", file("[1,2]"), "[1,2]"},
      {"invalid UTF-8", file("{\"a\": \"\xff\xfe\"}"), "{\"a\": \"\xff\xfe\"}"},
      {"nested 100,000 deep", file(deep), deep},
      {"a folder", [](const std::string& path) { fs::create_directories(path + "/inner"); }, ""},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty folder for each case makes the kept copies start at number 1 again.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(File());
    // Must be asked before a manager loads the file, since loading moves it away.
    const bool regular = fw::FileIO::KindOf(File()) == fw::FileIO::Kind::Regular;
    fw::LogCapture log;
    fw::SettingManager s;
    EXPECT_EQ(s.GetInt("Setting.Language", 3), 3);
    EXPECT_FALSE(s.GetBool("Agreement"));
    // Two reads have happened by now, yet the damage is reported once.
    EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "settings.json.damaged-1"));
    const std::string copy = File() + ".damaged-1";
    if (regular) {
      // The fallback text keeps a missing copy apart from the "empty" case, whose expected bytes
      // are an empty string.
      EXPECT_EQ(fw::FileIO::ReadAll(copy).value_or("<missing>"), c.bytes);
    } else {
      // A folder or FIFO has no bytes to compare, and opening a FIFO for reading would wait for a
      // writer, so its presence is enough.
      EXPECT_NE(fw::FileIO::KindOf(copy), fw::FileIO::Kind::Missing);
    }
    s.SetInt("Setting.Language", 5);
    EXPECT_TRUE(s.Save());
    // The second save finds a healthy file in place and must not set it aside too, hence no copy
    // number 2 below.
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(fw::SettingManager().GetInt("Setting.Language"), 5);
    EXPECT_FALSE(fs::exists(File() + ".damaged-2"));
  }
}

TEST_F(SettingTest, ADamagedFileIsNeverWrittenOverBeforeItIsKeptAside) {
  std::ofstream(File(), std::ios::binary) << "{\"cut";
  fw::SettingManager s;
  {
    // Writes to the kept copy fail, while the settings file itself stays writable. Save must
    // therefore refuse by its own rule, or the damaged bytes would be lost.
    fw::ScopedWriteFault fault([](const std::string& path) {
      return path.find(".damaged-") != std::string::npos ? std::optional<std::string>("read-only")
                                                         : std::nullopt;
    });
    EXPECT_FALSE(s.Load());
    // The change is kept in memory through the failed save and reaches the disk with the later
    // one.
    s.SetBool("Agreement", true);
    fw::LogCapture log;
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(fw::FileIO::ReadAll(File()).value_or(""), "{\"cut");
  }
  EXPECT_TRUE(s.Save());  // moved aside first, then written
  EXPECT_EQ(fw::FileIO::ReadAll(File() + ".damaged-1").value_or(""), "{\"cut");
  EXPECT_TRUE(fw::SettingManager().GetBool("Agreement"));
}

TEST_F(SettingTest, TemporariesOfAKilledSaveAreRemovedAtTheNextStart) {
  std::ofstream(File(), std::ios::binary) << "{\"a\": 1}";
  // The leftover is cut off in mid-value, and the real file is complete. The value 1 must come
  // from the real file.
  std::ofstream(File() + ".tmpK1llEd", std::ios::binary) << "{\"a\": ";
  fw::SettingManager s;
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_FALSE(fs::exists(File() + ".tmpK1llEd"));
}

TEST_F(SettingTest, AFailedSaveIsLoggedAndKeepsTheOldFile) {
  fw::SettingManager s;
  s.SetInt("a", 1);
  ASSERT_TRUE(s.Save());
  std::string before = fw::FileIO::ReadAll(File()).value();
  s.SetInt("a", 2);
  fw::LogCapture log;
  {
    // The fault answers for every path, so no write of this save can succeed, whichever file it
    // goes to first.
    fw::ScopedWriteFault fault(
        [](const std::string&) { return std::optional<std::string>("no space left"); });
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
  // The text read as an int and the int read as a bool warn once each; reading the int 4 as a
  // float is a plain conversion and adds no warning.
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 2u);
}

}  // namespace
