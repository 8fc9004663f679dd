/*
 * Takes one folder through a read-write and then a read-only file system made by the same manager.
 * The order matters: the read-write one makes the folder and the file that the read-only one later
 * finds, and it is destroyed before the path is opened again.
 */
#include "framework/filesystem/file_system_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

TEST(FileSystemManager, FilesStayInsideTheirFolderAndFollowTheAccess) {
  namespace fs = std::filesystem;
  TempDir temp("fw_filesystem");
  const fs::path dir = temp / "root";  // made by the first read-write file system
  fw::FileSystemManager manager;
  EXPECT_EQ(manager.CreateFileSystem(dir.string(), fw::FileSystemAccess::Read),
            nullptr);  // no folder
  fw::FileSystem* rw = manager.CreateFileSystem(dir.string(), fw::FileSystemAccess::ReadWrite);
  ASSERT_NE(rw, nullptr);
  EXPECT_TRUE(rw->WriteFile("saves/a.bin", "abc"));
  EXPECT_EQ(rw->ReadFile("saves/a.bin"), "abc");
  std::string error;
  EXPECT_FALSE(rw->WriteFile("../escape.bin", "x", &error));
  EXPECT_NE(error.find("../escape.bin"), std::string::npos);
  // The name would resolve to a file beside "root", so that is where a leak would show.
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.bin"));
  EXPECT_EQ(rw->ReadFile("/etc/hostname"), std::nullopt);
  // The refused write left no entry.
  ASSERT_EQ(rw->GetAllFileInfos().size(), 1u);
  EXPECT_EQ(rw->GetAllFileInfos()[0].name, "saves/a.bin");
  EXPECT_EQ(rw->GetAllFileInfos()[0].length, 3);

  manager.DestroyFileSystem(rw);
  fw::FileSystem* ro = manager.CreateFileSystem(dir.string(), fw::FileSystemAccess::Read);
  ASSERT_NE(ro, nullptr);
  EXPECT_FALSE(ro->WriteFile("saves/b.bin", "x"));
  EXPECT_FALSE(ro->DeleteFile("saves/a.bin"));
  EXPECT_TRUE(ro->HasFile("saves/a.bin"));
}
