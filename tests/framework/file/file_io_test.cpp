/*
 * Tests file access on a real temporary folder: atomic writes, reads, setting damaged entries
 * aside and clearing leftover temporaries, and then how asset and user data paths are formed.
 * Failures are injected with ScopedWriteFault, whose hook returns the error text, or produced by
 * killing a writing process. Besides the target's content, the tests check what else lies in the
 * folder, since a correct file with stray neighbours would not be enough.
 */
#include "framework/file/file_io.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
  // The second text is shorter on purpose. Writing it over the first in place would leave
  // "secondversion, long".
  EXPECT_EQ(fw::FileIO::ReadAll(path).value(), "second");
  // No temporary file is left beside the target.
  int files = 0;
  for (auto& e : fs::directory_iterator(dir / "a/b")) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(FileIOTest, AFailedWriteLeavesTheOldFileByteIdentical) {
  std::string path = (dir / "settings.json").string();
  // The length is given because a plain literal would stop at the zero byte: 7 characters of JSON,
  // the zero and 4 of "tail" make 12.
  std::string old("{\"a\":1}\0tail", 12);
  ASSERT_TRUE(fw::FileIO::WriteAtomically(path, old));
  {
    // The fault lasts only for this block, so the old content is read back without it.
    fw::ScopedWriteFault fault(
        [](const std::string&) { return std::optional<std::string>("disk full"); });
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

TEST_F(FileIOTest, OnlyRegularFilesAreReadAndNothingBlocks) {
  fs::create_directories(dir / "folder");
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The link's target does not exist. The table expects Other here and not Missing, because the
  // name itself is taken by an entry.
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  ASSERT_TRUE(fw::FileIO::WriteAtomically((dir / "file").string(), "bytes"));
  fs::create_symlink(dir / "file", dir / "link");

  struct Case {
    const char* name;
    fw::FileIO::Kind kind;
    bool readable;
  };
  // Links are judged by what they lead to, so "link" counts as Regular and reads like the file
  // itself. The entries that cannot be read must still give an error that names them.
  for (const Case& c : {Case{"folder", fw::FileIO::Kind::Other, false},
                        Case{"fifo", fw::FileIO::Kind::Other, false},
                        Case{"dangling", fw::FileIO::Kind::Other, false},
                        Case{"none", fw::FileIO::Kind::Missing, false},
                        Case{"file", fw::FileIO::Kind::Regular, true},
                        Case{"link", fw::FileIO::Kind::Regular, true}}) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir / c.name).string();
    EXPECT_EQ(fw::FileIO::KindOf(path), c.kind);
    std::string error;
    auto bytes =
        fw::FileIO::ReadAll(path, &error);  // a FIFO with no writer would hang a blocking open
    EXPECT_EQ(bytes.has_value(), c.readable) << error;
    if (bytes) {
      EXPECT_EQ(*bytes, "bytes");
    } else {
      EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
  }
}

// Each round puts another kind of entry at the same path. This works only because KeepAside moves
// the entry away and frees the name.
TEST_F(FileIOTest, KeepAsideMovesAnyKindOfEntryToTheFirstFreeName) {
  const std::string path = (dir / "player.es3").string();
  // "old", a zero byte and "save" make 8 bytes; the explicit length keeps the part after the zero.
  ASSERT_TRUE(fw::FileIO::WriteAtomically(path, std::string("old\0save", 8)));
  EXPECT_EQ(fw::FileIO::KeepAside(path).value_or(""), path + ".damaged-1");
  EXPECT_EQ(fw::FileIO::KindOf(path), fw::FileIO::Kind::Missing);
  EXPECT_EQ(fw::FileIO::ReadAll(path + ".damaged-1").value_or(""), std::string("old\0save", 8));

  fs::create_directories(dir / "player.es3" / "inner");
  // The suffix counts up past names already taken, so an entry kept earlier is not overwritten.
  EXPECT_EQ(fw::FileIO::KeepAside(path).value_or(""), path + ".damaged-2");
  EXPECT_TRUE(fs::is_directory(path + ".damaged-2/inner"));

  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(fw::FileIO::KeepAside(path).value_or(""), path + ".damaged-3");
  EXPECT_EQ(fw::FileIO::KindOf(path), fw::FileIO::Kind::Missing);

  // A refused write leaves the entry where it was.
  ASSERT_TRUE(fw::FileIO::WriteAtomically(path, "again"));
  // Placed after the last write, since it stays in force to the end of the test and refuses the
  // move as well.
  fw::ScopedWriteFault fault(
      [](const std::string&) { return std::optional<std::string>("read-only"); });
  std::string error;
  EXPECT_FALSE(fw::FileIO::KeepAside(path, &error));
  EXPECT_EQ(error, "read-only");
  EXPECT_EQ(fw::FileIO::ReadAll(path).value_or(""), "again");
}

// Removal goes by the file's own name followed by ".tmp" and takes regular files only. The first
// three names match; the folder, the damaged copy and the temporaries of other files stay.
TEST_F(FileIOTest, LeftoverTemporariesOfOneFileAreRemoved) {
  fs::create_directories(dir);
  for (const char* name :
       {"player.es3.tmp123456", "player.es3.tmpAbC", "player.es3.tmp", "player.es3",
        "settings.json.tmp9", "player.es3.damaged-1", "other.tmp1"})
    ASSERT_TRUE(fw::FileIO::WriteAtomically((dir / name).string(), name));
  fs::create_directories(dir / "player.es3.tmpfolder");
  EXPECT_EQ(fw::FileIO::RemoveLeftoverTemporaries((dir / "player.es3").string()), 3);
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"other.tmp1", "player.es3", "player.es3.damaged-1",
                                            "player.es3.tmpfolder", "settings.json.tmp9"}));
  // A folder that does not exist counts as nothing to remove.
  EXPECT_EQ(fw::FileIO::RemoveLeftoverTemporaries((dir / "missing-folder" / "x").string()), 0);
}

// A writer killed at any moment leaves the old file or the new one, never a mix; what it left
// beside it is only temporaries, which the next start removes.
TEST_F(FileIOTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  const std::string path = (dir / "player.es3").string();
  // Different letters and lengths make a partial or mixed file unequal to both.
  const std::string a(200000, 'a'), b(300000, 'b');
  ASSERT_TRUE(fw::FileIO::WriteAtomically(path, a));
  // The wait before the kill changes with the round to hit different moments of a write: rounds 0,
  // 1, 5 and 6 wait 500, 1497, 5485 and 1482 microseconds.
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child must never leave this loop, or it would go on running the tests as a second
      // process. Even rounds write b, so the first write already changes the file.
      for (int i = 0;; ++i) fw::FileIO::WriteAtomically(path, i % 2 ? a : b);
    }
    ::usleep(static_cast<useconds_t>(500 + 997 * round % 5000));
    ::kill(child, SIGKILL);
    // Waiting for the child to end means that no write is still going on when the file is read.
    int status = 0;
    ::waitpid(child, &status, 0);
    // The fallback text equals neither version, so a missing file fails the check too.
    const std::string now = fw::FileIO::ReadAll(path).value_or("<missing>");
    EXPECT_TRUE(now == a || now == b) << now.size();
    // Clearing in each round lets the count below show that nothing but the target remains.
    fw::FileIO::RemoveLeftoverTemporaries(path);
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir))
      entries += e.path().filename() == "player.es3" ? 0 : 1;
    EXPECT_EQ(entries, 0);
  }
}

TEST(Paths, AssetNamesOutsideTheAssetFolderAreRefused) {
  fw::Paths::SetAssetsDir("/data/Assets");
  EXPECT_EQ(fw::Paths::ResolveAsset("Assets/GameMain/Configs/DefaultConfig.txt"),
            "/data/Assets/GameMain/Configs/DefaultConfig.txt");
  // Refused are a parent step, an absolute path, an empty part, another root, a bare root and a
  // "." part. The result is then an empty path along with an error text.
  for (const char* bad : {"Assets/GameMain/../../etc/passwd", "/etc/passwd", "Assets//x", "Other/x",
                          "Assets/", "Assets/a/./b"}) {
    std::string error;
    EXPECT_EQ(fw::Paths::ResolveAsset(bad, &error), "") << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // This folder ends in a slash and the asset folder above does not; both are joined with exactly
  // one.
  fw::Paths::SetUserDataDir("/home/u/.local/share/ombrel/");
  EXPECT_EQ(fw::Paths::UserDataFile("settings.json"), "/home/u/.local/share/ombrel/settings.json");
}

}  // namespace
