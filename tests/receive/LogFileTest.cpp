/*
 * Tests LogFileName and LogFile over an in-memory FakeFileStore. The name is built from date and
 * time fields without zero padding. create empties or makes the file. writeLine appends one line
 * plus "\r\n" at once. add holds entries until flush writes them in one append. A failure returns
 * a FileResult whose error is "name: system text", and anything already written stays in the file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "doubles/FakeFileStore.h"
#include "receive/LogFile.h"

namespace {

using Step = FakeFileStore::Step;

TEST(LogFileName, NumbersWithoutLeadingZerosSeparatedBySpaces) {
  // Milliseconds and the last field are left out, so 21:10:01.999 becomes "21 10 1".
  EXPECT_EQ(LogFileName({2024, 3, 5, 21, 10, 1, 999, 2}), "LOG_2024 3 5 21 10 1.txt");
  EXPECT_EQ(LogFileName({2025, 11, 30, 9, 5, 7, 0, 7}), "LOG_2025 11 30 9 5 7.txt");
  EXPECT_EQ(LogFileName({2024, 1, 1, 0, 0, 0, 0, 1}), "LOG_2024 1 1 0 0 0.txt");
}

struct LogFileTest : ::testing::Test {
  FakeFileStore files;
  LogFile log{files};
  const std::string name = LogFileName({2024, 3, 5, 21, 10, 1, 0, 2});
};

TEST_F(LogFileTest, EachLineIsAppendedAtOnceEndedByCrLf) {
  ASSERT_TRUE(log.create(name).ok);
  EXPECT_TRUE(log.isOpen());
  EXPECT_EQ(files.files[name], "");

  ASSERT_TRUE(log.writeLine(" [ 21:10:01:000 > ] AT\r\n").ok);
  // "\r\n" is always added, even after a line that already ends with one.
  EXPECT_EQ(files.files[name], " [ 21:10:01:000 > ] AT\r\n\r\n");
  ASSERT_TRUE(log.writeLine("OK\r").ok);
  ASSERT_TRUE(log.writeLine("\xCF\xF0\xE8").ok);
  EXPECT_EQ(files.files[name], " [ 21:10:01:000 > ] AT\r\n\r\nOK\r\r\n\xCF\xF0\xE8\r\n");

  log.close();
  EXPECT_FALSE(log.isOpen());
}

TEST_F(LogFileTest, CreateReplacesAnExistingFile) {
  files.files[name] = "an earlier run";
  ASSERT_TRUE(log.create(name).ok);
  EXPECT_EQ(files.files[name], "");
}

TEST_F(LogFileTest, FailuresCarryTheNameAndTheSystemText) {
  files.fail(Step::Open, ENOENT);
  const FileResult created = log.create(name);
  EXPECT_FALSE(created.ok);
  // The error text is the name, then ": ", then the system text for the errno the fake raised. A
  // failed create leaves no file and the log closed.
  EXPECT_EQ(created.error, name + ": No such file or directory");
  EXPECT_FALSE(log.isOpen());
  EXPECT_FALSE(files.exists(name));

  files.clearFailures();
  ASSERT_TRUE(log.create(name).ok);
  ASSERT_TRUE(log.writeLine("kept").ok);
  files.fail(Step::Append, ENOSPC);
  const FileResult written = log.writeLine("lost");
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.error, name + ": No space left on device");
  EXPECT_EQ(files.files[name], "kept\r\n") << "what was written before stays";
}

TEST_F(LogFileTest, ABurstOfEntriesWaitsForTheFlushAndGoesOutWhole) {
  ASSERT_TRUE(log.create(name).ok);
  log.add("01 02");
  log.add("OK\r");
  log.add("");
  EXPECT_EQ(files.files[name], "") << "nothing reaches the file before the flush";
  ASSERT_TRUE(log.flush().ok);
  // Each held entry gets its own "\r\n", so the empty entry becomes a bare "\r\n".
  EXPECT_EQ(files.files[name], "01 02\r\nOK\r\r\n\r\n");
  ASSERT_TRUE(log.flush().ok) << "nothing waiting, nothing written";
  EXPECT_EQ(files.files[name], "01 02\r\nOK\r\r\n\r\n");

  // A burst the disk refuses is dropped with the error, not written again
  // in front of the next one.
  log.add("refused");
  files.fail(Step::Append, ENOSPC);
  EXPECT_FALSE(log.flush().ok);
  files.clearFailures();
  log.add("next");
  ASSERT_TRUE(log.flush().ok);
  // The refused burst is discarded, so only "next" follows the earlier text.
  EXPECT_EQ(files.files[name], "01 02\r\nOK\r\r\n\r\nnext\r\n");
}

TEST_F(LogFileTest, WriteWithoutAFileFails) {
  // Writing before any create fails and gives a non-empty error.
  EXPECT_FALSE(log.writeLine("OK").ok);
  EXPECT_FALSE(log.writeLine("OK").error.empty());
}

}  // namespace
