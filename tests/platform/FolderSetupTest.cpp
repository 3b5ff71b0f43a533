/*
 * Checks FolderSetup::prepare, which makes a folder along with any missing parents, reports in
 * `created` whether it made anything, and on failure returns ok false with the system's error
 * text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FolderSetup.h"
#include "support/TempWorkDir.h"

namespace {

namespace fs = std::filesystem;

struct FolderSetupTest : ::testing::Test {
  TempWorkDir dir;
};

TEST_F(FolderSetupTest, CreatesMissingFoldersAndTellsWhetherItDid) {
  const FolderSetup::Prepared first = FolderSetup::prepare("a/b/c/");
  EXPECT_TRUE(first.ok) << first.error;
  EXPECT_TRUE(first.created);
  EXPECT_TRUE(fs::is_directory("a/b/c"));

  const FolderSetup::Prepared again = FolderSetup::prepare("a/b/c");
  EXPECT_TRUE(again.ok) << again.error;
  // The trailing slash in the first call and its absence here name the same folder, so the second
  // call finds it there and creates nothing.
  EXPECT_FALSE(again.created) << "an existing folder is used as it is";

  std::ofstream("a/b/c/OldCmd") << "kept";
  // An absolute path to a parent of an existing folder also succeeds and leaves the files below it
  // untouched.
  EXPECT_TRUE(FolderSetup::prepare(dir.path() + "/a/b").ok);
  EXPECT_TRUE(fs::exists("a/b/c/OldCmd"));
}

TEST_F(FolderSetupTest, AFileInTheWayIsAnErrorWithTheSystemsText) {
  std::ofstream("taken") << "x";
  // "taken/sub" fails too, because a regular file sits where its parent folder would have to be.
  for (const char* path : {"taken", "taken/sub"}) {
    const FolderSetup::Prepared result = FolderSetup::prepare(path);
    EXPECT_FALSE(result.ok) << path;
    EXPECT_FALSE(result.created) << path;
    EXPECT_FALSE(result.error.empty()) << path;
  }
  EXPECT_TRUE(fs::is_regular_file("taken"));
}

}  // namespace
