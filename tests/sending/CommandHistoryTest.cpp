/*
 * Checks CommandHistory, a newest-first list of sent lines that is stored as fixed-size records. A
 * new line becomes entry 1. A repeated line moves up instead of being added twice. Empty lines and
 * lines of 255 or more characters are refused, and the 51st distinct line pushes out the oldest.
 * The record image is checked byte by byte: each 256-byte record is a length byte followed by the
 * text, and moving entries copies whole records, leftover bytes included. LoadedHistoryTest builds
 * images by hand with gaps, duplicates and trailing bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sending/CommandHistory.h"

namespace {

std::string lineNo(int n) {
  return "cmd" + std::to_string(n);
}

// Sends cmd1..cmdN in order, so cmdN ends up as entry 1.
void sendLines(CommandHistory& history, int count) {
  for (int n = 1; n <= count; ++n) ASSERT_TRUE(history.AddOldCmd(lineNo(n)));
}

TEST(CommandHistoryTest, NewLinesGoOnTopAndARepeatedLineMovesUpWithoutDuplicating) {
  CommandHistory history;
  EXPECT_TRUE(history.entries().empty());
  sendLines(history, 3);
  EXPECT_EQ(history.entries(), (std::vector<std::string>{"cmd3", "cmd2", "cmd1"}));

  EXPECT_TRUE(history.AddOldCmd("cmd3"));
  EXPECT_EQ(history.entries(), (std::vector<std::string>{"cmd3", "cmd2", "cmd1"}));

  EXPECT_TRUE(history.AddOldCmd("cmd1"));
  EXPECT_EQ(history.entries(), (std::vector<std::string>{"cmd1", "cmd3", "cmd2"}));
  EXPECT_EQ(history.entry(4), "");
}

TEST(CommandHistoryTest, ResendingEntrySevenShiftsOnlyTheEntriesAboveIt) {
  CommandHistory history;
  sendLines(history, 10);  // entry k holds cmd(11 - k)
  const std::string seventh = history.entry(7);
  ASSERT_EQ(seventh, "cmd4");

  // Entry 7 moves to the top, entries 1 to 6 shift down by one, and entries 8 to 10 keep their
  // places.
  history.AddOldCmd(seventh);
  const std::vector<std::string> expected = {"cmd4", "cmd10", "cmd9", "cmd8", "cmd7",
                                             "cmd6", "cmd5",  "cmd3", "cmd2", "cmd1"};
  EXPECT_EQ(history.entries(), expected);
}

TEST(CommandHistoryTest, AFiftyFirstDistinctLinePushesOutTheOldest) {
  CommandHistory history;
  // cmd1 was the oldest of 51 distinct lines, so it is the one dropped.
  sendLines(history, 51);
  const std::vector<std::string> entries = history.entries();
  ASSERT_EQ(entries.size(), 50u);
  EXPECT_EQ(entries.front(), "cmd51");
  EXPECT_EQ(entries.back(), "cmd2");
}

TEST(CommandHistoryTest, ComparisonIsExactAndCaseSensitive) {
  CommandHistory history;
  // The embedded NUL counts as part of the line, so this line differs from all the others.
  const std::string withZero("a\0b", 3);
  for (const std::string& line : {std::string("AT"), std::string("at"), std::string("AT "), withZero}) {
    history.AddOldCmd(line);
  }
  // Only the exact "AT" moves to the top; "at" and "AT " stay as separate entries.
  history.AddOldCmd("AT");
  EXPECT_EQ(history.entries(), (std::vector<std::string>{"AT", withZero, "AT ", "at"}));
}

TEST(CommandHistoryTest, LinesOf255CharactersOrMoreAndEmptyLinesAreNotRecorded) {
  CommandHistory history;
  EXPECT_TRUE(history.AddOldCmd(std::string(254, 'x')));
  EXPECT_FALSE(history.AddOldCmd(std::string(255, 'y')));
  EXPECT_FALSE(history.AddOldCmd(std::string(300, 'z')));
  EXPECT_FALSE(history.AddOldCmd(""));
  EXPECT_EQ(history.entries(), std::vector<std::string>{std::string(254, 'x')});
}

TEST(CommandHistoryTest, RecordsMirrorTheFileLayout) {
  CommandHistory history;
  // An empty history is kFileSize zero bytes.
  EXPECT_EQ(history.records(), std::string(CommandHistory::kFileSize, '\0'));

  history.AddOldCmd("first");
  history.AddOldCmd("AT");
  const std::string image(history.records());
  ASSERT_EQ(image.size(), 12800u);
  // "first" was written to record 1 as length 5 and text; adding "AT" moved it to record 2 at
  // offset 256 and wrote length 2 and "AT" over bytes 0 to 2 of record 1.
  EXPECT_EQ(image[0], '\x02');
  EXPECT_EQ(image.substr(1, 2), "AT");
  // The shorter line keeps the leftover bytes of the longer one it replaced.
  EXPECT_EQ(image.substr(3, 3), "rst");
  EXPECT_EQ(image[256], '\x05');
  EXPECT_EQ(image.substr(257, 5), "first");
  EXPECT_EQ(image.substr(512), std::string(12800 - 512, '\0'));
}

struct LoadedHistoryTest : ::testing::Test {
  CommandHistory history;
  std::string image = std::string(CommandHistory::kFileSize, '\0');

  // k is 1-based, so record 1 starts at offset 0. The length byte covers only text, so garbage
  // sits after the entry's end.
  void putRecord(int k, const std::string& text, const std::string& garbage = "") {
    const size_t offset = static_cast<size_t>(k - 1) * CommandHistory::kRecordSize;
    image[offset] = static_cast<char>(text.size());
    image.replace(offset + 1, text.size(), text);
    image.replace(offset + 1 + text.size(), garbage.size(), garbage);
  }
};

TEST_F(LoadedHistoryTest, BytesAfterAnEntrySurviveAndDoNotAffectComparison) {
  putRecord(1, "AT", "GARBAGE");
  putRecord(2, "ATI", "\xFF\xFE");
  history.fromRecords(image);
  EXPECT_EQ(history.records(), image);
  EXPECT_EQ(history.entries(), (std::vector<std::string>{"AT", "ATI"}));

  // "AT" matches entry 1 on its text alone, so nothing moves.
  history.AddOldCmd("AT");
  EXPECT_EQ(history.records(), image);

  // Moving entries copies whole records, leftovers included.
  history.AddOldCmd("ATI");
  EXPECT_EQ(history.entries(), (std::vector<std::string>{"ATI", "AT"}));
  // Record 2 now holds AT's whole old record, length byte 2, "AT" and "GARBAGE".
  EXPECT_EQ(history.records().substr(256, 10), std::string("\x02"
                                                           "ATGARBAGE",
                                                           10));
}

TEST_F(LoadedHistoryTest, GapsAreSkippedAndTheLastEqualEntryIsTheOneThatMoves) {
  // A file written elsewhere may hold gaps and duplicates.
  putRecord(1, "one");
  putRecord(3, "dup");
  putRecord(5, "dup");
  putRecord(6, "six");
  history.fromRecords(image);
  // Records of length zero (2 and 4) are skipped, and both duplicates are listed.
  EXPECT_EQ(history.entries(), (std::vector<std::string>{"one", "dup", "dup", "six"}));

  // The later "dup" in record 5 moves to record 1, and records 1 to 4 shift down by one: "one"
  // goes to 2, the empty record 2 to 3, the first "dup" to 4 and the empty record 4 to 5, while
  // "six" stays at 6.
  history.AddOldCmd("dup");
  EXPECT_EQ(history.entry(1), "dup");
  EXPECT_EQ(history.entry(2), "one");
  EXPECT_EQ(history.entry(3), "");
  EXPECT_EQ(history.entry(4), "dup");
  EXPECT_EQ(history.entry(5), "");
  EXPECT_EQ(history.entry(6), "six");
}

}  // namespace
