/*
 * Tests that JournalWriter, over a FakeFileStore, writes the header when it opens the file and
 * keeps records in memory until a flush or close. A flush or close then appends them in one go and
 * syncs, and readJournal parses the result back. A failure at any file step closes the writer, and
 * any later add is refused.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "doubles/FakeFileStore.h"
#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"

namespace {

using journal::EventKind;
using journal::JournalWriter;
using Step = FakeFileStore::Step;

TEST(JournalWriter, NamesSortByTheMomentAndTimesCountFromTheEpoch) {
  const LocalTime t{2026, 12, 13, 7, 35, 0, 123, 7, 456};
  // The six-digit fraction is milliseconds times 1000 plus the last field: 123 and 456 give
  // 123456.
  EXPECT_EQ(journal::journalFileName(t), "20261213-073500-123456.qvj");
  EXPECT_EQ(journal::journalFileName({2027, 1, 2, 0, 0, 0, 0, 6, 0}), "20270102-000000-000000.qvj");
  EXPECT_EQ(journal::localMicroseconds(t), 1'797'147'300'123'456);
  EXPECT_EQ(journal::localMicroseconds({1970, 1, 1, 0, 0, 0, 0, 4, 0}), 0);
  // One millisecond before the epoch gives -1000, so times before 1970 come out negative.
  EXPECT_EQ(journal::localMicroseconds({1969, 12, 31, 23, 59, 59, 999, 3, 0}), -1000);
}

struct JournalWriterTest : ::testing::Test {
  FakeFileStore files;
  JournalWriter writer{files};
  const std::string path = "journal/20261213-073500-123456.qvj";
  const journal::Header header{journal::kVersion, 1'797'147'300'123'456, 3'000'000};
};

TEST_F(JournalWriterTest, RecordsWaitForTheFlushThenGoInOneAppend) {
  ASSERT_TRUE(writer.open(path, header).ok);
  EXPECT_EQ(files.files[path], journal::encodeHeader(header));

  EXPECT_TRUE(writer.add(EventKind::Received, 10, "OK\r\n"));
  EXPECT_FALSE(writer.add(EventKind::Sent, 20, "AT\r", "AT"));
  // Only the header is on disk, so the two records are still held in memory.
  EXPECT_EQ(files.files[path].size(), journal::kHeaderSize);

  ASSERT_TRUE(writer.flush(true).ok);
  EXPECT_EQ(files.syncs, 1);
  const journal::JournalRead read = journal::readJournal(files.files[path]);
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events[1], (journal::Event{EventKind::Sent, 20, "AT\r", "AT"}));
  // written() counts the header plus every appended record, matching the file's size.
  EXPECT_EQ(writer.written(), files.files[path].size());
  // The next record is again the first since a flush.
  EXPECT_TRUE(writer.add(EventKind::Received, 30, "x"));
}

TEST_F(JournalWriterTest, CloseAppendsAndSyncsWhatWasGathered) {
  ASSERT_TRUE(writer.open(path, header).ok);
  writer.add(EventKind::Closed, 40, {});
  ASSERT_TRUE(writer.close().ok);
  EXPECT_FALSE(writer.isOpen());
  EXPECT_EQ(files.syncs, 1);
  EXPECT_EQ(journal::readJournal(files.files[path]).events.size(), 1u);
  EXPECT_FALSE(writer.add(EventKind::Received, 50, "late"));
}

TEST_F(JournalWriterTest, AFailedStepClosesTheFileAndSaysWhy) {
  // An Open failure shows up in open() itself; Append and Sync failures show up only at the flush.
  for (Step step : {Step::Open, Step::Append, Step::Sync}) {
    files = FakeFileStore{};
    files.fail(step, ENOSPC);
    const FileResult opened = writer.open(path, header);
    FileResult result = opened;
    if (opened.ok) {
      writer.add(EventKind::Received, 1, "data");
      result = writer.flush(true);
    }
    EXPECT_FALSE(result.ok) << static_cast<int>(step);
    // The error is the path joined to the system's message for the errno.
    EXPECT_EQ(result.error, path + ": No space left on device");
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.add(EventKind::Received, 2, "more"));
  }
}

}  // namespace
