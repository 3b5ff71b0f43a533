#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/PosixFileStore.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

namespace {

namespace fs = std::filesystem;

void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct PosixFileStoreTest : ::testing::Test {
  TempWorkDir dir;
  PosixFileStore files;
};

TEST_F(PosixFileStoreTest, ExistsOnlyForFilesNotForDirectoriesOrMissingPaths) {
  writeAll("file", "x");
  fs::create_directory("folder");
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  EXPECT_TRUE(files.exists("file"));
  EXPECT_FALSE(files.exists("folder"));
  EXPECT_FALSE(files.exists("fifo"));
  EXPECT_FALSE(files.exists("missing"));
}

TEST_F(PosixFileStoreTest, ReadTakesAtMostTheAskedBytesAndTellsAMissingFileFromAnError) {
  const std::string content = std::string("ab\0cd", 5) + "ef";
  writeAll("data", content);
  const std::string large(300000, 'L');  // more than one read's worth
  writeAll("large", large);
  writeAll("empty", "");
  fs::create_directory("folder");
  ASSERT_EQ(mkfifo("fifo", 0600), 0);  // no writer: opening it must not wait for one
  fs::create_symlink("gone/OldCmd", "dangling");

  struct Case {
    const char* path;
    size_t atMost;
    FileRead::Status status;
    std::string bytes;
    const char* error;  // part of the text when Failed
  };
  const size_t all = std::numeric_limits<size_t>::max();
  const Case cases[] = {
      {"data", 5, FileRead::Status::Read, content.substr(0, 5), ""},
      {"data", all, FileRead::Status::Read, content, ""},
      {"data", 100, FileRead::Status::Read, content, ""},
      {"large", all, FileRead::Status::Read, large, ""},
      {"empty", all, FileRead::Status::Read, "", ""},
      {"missing", all, FileRead::Status::Missing, "", ""},
      {"absent/data", all, FileRead::Status::Missing, "", ""},
      {"folder", all, FileRead::Status::Failed, "", "folder: Is a directory"},
      {"fifo", all, FileRead::Status::Failed, "", "fifo: not a regular file"},
      {"dangling", all, FileRead::Status::Failed, "", "dangling: No such file or directory"},
      {"data/inside", all, FileRead::Status::Failed, "", "data/inside: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " at most " + std::to_string(c.atMost));
    const FileRead result = files.read(c.path, c.atMost);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.bytes, c.bytes);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
}

TEST_F(PosixFileStoreTest, ReadExactTakesThePrefixAndRejectsShortFiles) {
  const std::string content = std::string("ab\0cd", 5) + "ef";
  writeAll("data", content);

  const FileRead prefix = files.readExact("data", 5);
  ASSERT_EQ(prefix.status, FileRead::Status::Read) << prefix.error;
  EXPECT_EQ(prefix.bytes, content.substr(0, 5));

  const FileRead tooShort = files.readExact("data", 8);
  EXPECT_TRUE(tooShort.failed());
  EXPECT_EQ(tooShort.error, "data: unexpected end of file (7 of 8 bytes)");
  EXPECT_EQ(tooShort.bytes, "");
  EXPECT_TRUE(files.readExact("missing", 8).missing());
}

TEST_F(PosixFileStoreTest, WriteReplacesTheFileKeepsItsModeAndLeavesNoTemporary) {
  writeAll("OldCmd", std::string(100, 'o'));
  ASSERT_EQ(chmod("OldCmd", 0640), 0);

  const std::string bytes = std::string("new\0data", 8);
  const FileResult result = files.writeAtomically("OldCmd", bytes);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(readFile("OldCmd"), bytes);
  EXPECT_EQ(fs::status("OldCmd").permissions(), fs::perms(0640));
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"OldCmd"});

  ASSERT_TRUE(files.writeAtomically(dir.file("fresh"), "x").ok);
  EXPECT_EQ(readFile("fresh"), "x");
}

TEST_F(PosixFileStoreTest, AFailedWriteLeavesTheOldFileIntactAndRemovesTheTemporary) {
  const std::string old(12800, 'k');
  writeAll("OldCmd", old);
  FileResult result;
  {
    FileSizeLimit limit(1000);
    result = files.writeAtomically("OldCmd", std::string(12800, 'n'));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("OldCmd: File too large"), std::string::npos) << result.error;
  EXPECT_EQ(readFile("OldCmd"), old);
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"OldCmd"});
}

TEST_F(PosixFileStoreTest, ATargetThatCannotBeReplacedIsReportedAndLeftAsItWas) {
  fs::create_directory("OldCmd");
  writeAll("OldCmd/inside", "keep");
  struct Case {
    const char* path;
    const char* text;
  };
  for (const Case& c :
       {Case{"OldCmd", "Is a directory"}, Case{"absent/OldCmd", "No such file or directory"}}) {
    const FileResult result = files.writeAtomically(c.path, "bytes");
    EXPECT_FALSE(result.ok) << c.path;
    EXPECT_NE(result.error.find(c.text), std::string::npos) << result.error;
  }
  EXPECT_EQ(readFile("OldCmd/inside"), "keep");
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"OldCmd"});
}

TEST_F(PosixFileStoreTest, RenameReplacesTheTargetOrReportsWhyNot) {
  writeAll("CmdConfig", "damaged");
  writeAll("CmdConfig.damaged-20240305-140307", "older copy");
  ASSERT_TRUE(files.rename("CmdConfig", "CmdConfig.damaged-20240305-140307").ok);
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"CmdConfig.damaged-20240305-140307"});
  EXPECT_EQ(readFile("CmdConfig.damaged-20240305-140307"), "damaged");

  const FileResult missing = files.rename("CmdConfig", "elsewhere");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, "CmdConfig: No such file or directory");
}

TEST_F(PosixFileStoreTest, AFileCreatedForAppendingReplacesAnOldOneAndHoldsEachAppendAtOnce) {
  const std::string name = "LOG_2024 3 5 21 10 1.txt";
  writeAll(name, "an earlier run");
  CreatedFile created = files.createForAppending(name);
  ASSERT_TRUE(created.file) << created.error;
  EXPECT_EQ(readFile(name), "");

  ASSERT_TRUE(created.file->append("AT\r\n").ok);
  EXPECT_EQ(readFile(name), "AT\r\n") << "a reader sees the entry while the file is open";
  ASSERT_TRUE(created.file->append("\xCF\xF0\xE8\r\n").ok);
  EXPECT_EQ(readFile(name), "AT\r\n\xCF\xF0\xE8\r\n");
  created.file.reset();
  EXPECT_EQ(readFile(name), "AT\r\n\xCF\xF0\xE8\r\n");
}

TEST_F(PosixFileStoreTest, AppendingFailuresCarryThePathAndTheSystemText) {
  const CreatedFile missing = files.createForAppending("no such dir/LOG.txt");
  EXPECT_FALSE(missing.file);
  EXPECT_EQ(missing.error, "no such dir/LOG.txt: No such file or directory");

  CreatedFile full = files.createForAppending("/dev/full");
  ASSERT_TRUE(full.file) << full.error;
  const FileResult result = full.file->append("OK\r\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "/dev/full: No space left on device");

  // A FIFO of the log's name with nobody reading: refused at once, never waited on.
  ASSERT_EQ(mkfifo("LOG.fifo", 0600), 0);
  const CreatedFile fifo = files.createForAppending("LOG.fifo");
  EXPECT_FALSE(fifo.file);
  EXPECT_EQ(fifo.error, "LOG.fifo: No such device or address");
}

}  // namespace
