/*
 * Checks picking the newest file from listed entries and listing a real folder on disk.
 * NewestFileName works on FolderEntry values alone, while ListFolder and MostRecentFile read a
 * temporary folder whose file times the test sets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FolderListing.h"
#include "TestPaths.h"

using namespace om;
namespace fs = std::filesystem;

TEST(FolderListing, NewestFileWinsFoldersAreNoCandidates) {
  const std::vector<FolderEntry> entries = {
      {"a.mov", false, 100}, {"sub", true, 900}, {"b.mov", false, 300}, {"c.mov", false, 300}};
  EXPECT_EQ(NewestFileName(entries), "b.mov");  // the first of equal times
  // The folder sub has the highest time, 900, in the first list, yet a folder is never a
  // candidate, and a list with only a folder gives an empty name.
  EXPECT_EQ(NewestFileName({{"sub", true, 5}}), "");
  EXPECT_EQ(NewestFileName({}), "");
}

TEST(FolderListing, ListsARealFolder) {
  omtest::TempDir dir;
  auto touch = [&](const char* name, int secondsAgo) {
    const fs::path p = dir.path() / name;
    std::ofstream(p) << "x";
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
  };
  // Write times are set back from now, so new.mov, 10 seconds old, is the newest of the three
  // files.
  touch("old.mov", 500);
  touch("new.mov", 10);
  touch("older.txt", 900);
  fs::create_directory(dir.path() / "folder");
  const std::vector<FolderEntry> entries = ListFolder(dir.path().string());
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "folder");
  EXPECT_TRUE(entries[0].isFolder);
  EXPECT_EQ(MostRecentFile(dir.path().string()), (dir.path() / "new.mov").string());
  // An existing folder with no files and a missing path both give an empty result.
  EXPECT_EQ(MostRecentFile((dir.path() / "folder").string()), "");
  EXPECT_EQ(MostRecentFile((dir.path() / "missing").string()), "");
}
