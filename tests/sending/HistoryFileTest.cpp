/*
 * Checks how the command history is loaded from and saved to the file "OldCmd" in a FakeFileStore,
 * which can be told to fail a chosen step with a chosen errno. loadOrCreate fills a CommandHistory
 * from the file, or creates a missing file with empty records. saveIfExists writes the history
 * back only while the file still exists. Each call returns a FileResult whose error names the file
 * and gives either the system's message or the bytes read against the size expected. A failed call
 * must leave the stored bytes and the in-memory history unchanged.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "doubles/FakeFileStore.h"
#include "sending/HistoryFile.h"

namespace {

using Step = FakeFileStore::Step;

// Every test starts from an empty store, with no "OldCmd", and from an empty history.
struct HistoryFileTest : ::testing::Test {
  FakeFileStore files;
  CommandHistory history;
};

TEST_F(HistoryFileTest, StartUpCreatesAMissingFileWithEmptyRecords) {
  const FileResult result = HistoryFile::loadOrCreate(files, history);
  ASSERT_TRUE(result.ok) << result.error;
  // A created file is 12800 zero bytes, the same size the short-file message gives as expected.
  EXPECT_EQ(files.files["OldCmd"], std::string(12800, '\0'));
  EXPECT_TRUE(history.entries().empty());
}

TEST_F(HistoryFileTest, SavedHistoryLoadsBackIntoAFreshStore) {
  ASSERT_TRUE(HistoryFile::loadOrCreate(files, history).ok);
  history.AddOldCmd("AT+GMR");
  history.AddOldCmd("AT");
  ASSERT_TRUE(HistoryFile::saveIfExists(files, history).ok);
  // A save writes exactly the record image the history keeps in memory.
  EXPECT_EQ(files.files["OldCmd"], history.records());

  CommandHistory restarted;
  const FileResult result = HistoryFile::loadOrCreate(files, restarted);
  ASSERT_TRUE(result.ok) << result.error;
  // After the round trip, the command added last comes first.
  EXPECT_EQ(restarted.entries(), (std::vector<std::string>{"AT", "AT+GMR"}));
}

TEST_F(HistoryFileTest, RecordsAfterTheFiftiethAreIgnored) {
  CommandHistory source;
  source.AddOldCmd("kept");
  // Bytes appended beyond a full record image make the file longer than expected; the load still
  // succeeds and takes only the records.
  files.files["OldCmd"] = std::string(source.records()) + "\x05" + "extra";

  ASSERT_TRUE(HistoryFile::loadOrCreate(files, history).ok);
  EXPECT_EQ(history.entries(), std::vector<std::string>{"kept"});
}

TEST_F(HistoryFileTest, AShortFileFailsWithAClearTextAndLeavesHistoryAndFileAlone) {
  history.AddOldCmd("in memory");
  // 1 + 3 + 12000 = 12004 bytes, short of the 12800 a load needs, and that is the count the
  // message reports.
  const std::string shortFile = "\x03" + std::string("abc") + std::string(12000, '\0');
  files.files["OldCmd"] = shortFile;

  const FileResult result = HistoryFile::loadOrCreate(files, history);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "OldCmd: unexpected end of file (12004 of 12800 bytes)");
  EXPECT_EQ(history.entries(), std::vector<std::string>{"in memory"});
  EXPECT_EQ(files.files["OldCmd"], shortFile);
}

TEST_F(HistoryFileTest, ShutDownDoesNotRecreateAFileDeletedDuringTheRun) {
  ASSERT_TRUE(HistoryFile::loadOrCreate(files, history).ok);
  files.files.erase("OldCmd");
  history.AddOldCmd("lost");

  const FileResult result = HistoryFile::saveIfExists(files, history);
  // A missing file at save is not an error: the call succeeds and creates nothing.
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(files.exists("OldCmd"));
}

TEST_F(HistoryFileTest, AFileThatCannotBeCreatedIsReportedWithTheSystemText) {
  // Opening fails with ENOENT; the error is the file name followed by the system's text for that
  // code.
  files.fail(Step::Open, ENOENT);
  const FileResult result = HistoryFile::loadOrCreate(files, history);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "OldCmd: No such file or directory");
  EXPECT_FALSE(files.exists("OldCmd"));
}

// Every step of a load or a save that can fail: the failure comes back with
// the file's name and the system's text, the file keeps its old content, and
// a failed load leaves the history in memory as it was.
TEST_F(HistoryFileTest, EachFailingStepIsReportedAndLeavesTheOldFileIntact) {
  // A valid image holding one command serves as the old file content in every case.
  CommandHistory onDisk;
  onDisk.AddOldCmd("on disk");
  const std::string old(onDisk.records());
  struct Case {
    const char* what;
    Step step;
    int error;
    bool save;  // otherwise the start-up load
    const char* text;
  };
  // The short read gets error 0, so its message is the size mismatch, 6400 of 12800 bytes, rather
  // than a system text.
  const Case cases[] = {
      {"load: open", Step::Open, EACCES, false, "OldCmd: Permission denied"},
      {"load: read", Step::Read, EIO, false, "OldCmd: Input/output error"},
      {"load: short read", Step::ShortRead, 0, false, "OldCmd: unexpected end of file (6400 of 12800 bytes)"},
      {"save: open", Step::Open, EACCES, true, "OldCmd: Permission denied"},
      {"save: write", Step::Write, ENOSPC, true, "OldCmd: No space left on device"},
      {"save: fsync", Step::Fsync, EIO, true, "OldCmd: Input/output error"},
      {"save: rename", Step::Rename, EBUSY, true, "OldCmd: Device or resource busy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh store per case, so the failure set up for one case cannot reach the next.
    FakeFileStore store;
    store.files["OldCmd"] = old;
    store.fail(c.step, c.error);
    CommandHistory inMemory;
    inMemory.AddOldCmd("in memory");

    const FileResult result =
        c.save ? HistoryFile::saveIfExists(store, inMemory) : HistoryFile::loadOrCreate(store, inMemory);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, c.text);
    EXPECT_EQ(store.files["OldCmd"], old);
    EXPECT_EQ(inMemory.entries(), std::vector<std::string>{"in memory"});
  }
}

TEST_F(HistoryFileTest, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOver) {
  // 300 bytes is not the size of a record image, so the save treats the file as damaged and first
  // tries to move it aside.
  files.files["OldCmd"] = std::string(300, 'x');
  history.AddOldCmd("in memory");
  // The rename that would keep the damaged file aside fails, so the save stops before writing
  // anything.
  files.fail(Step::Rename, EACCES);
  const LocalTime at{2024, 3, 5, 14, 3, 7, 0, 2};
  const FileResult result = HistoryFile::saveIfExists(files, history, "OldCmd", at);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(files.files["OldCmd"], std::string(300, 'x'));
  // The aside name is built from the given time, so a fixed LocalTime makes it predictable.
  EXPECT_EQ(files.files.count("OldCmd.damaged-20240305-140307"), 0u);

  files.clearFailures();
  // With the failure cleared, the same save moves the damaged bytes aside and then writes the
  // history.
  ASSERT_TRUE(HistoryFile::saveIfExists(files, history, "OldCmd", at).ok);
  EXPECT_EQ(files.files["OldCmd.damaged-20240305-140307"], std::string(300, 'x'));
  EXPECT_EQ(files.files["OldCmd"], history.records());
}

}  // namespace
