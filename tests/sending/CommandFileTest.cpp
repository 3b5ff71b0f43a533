// Reading a command file as a table of byte strings: line ends, the 500-line
// cap with its "large" flag, over-long lines dropped but counted, empty
// lines, a last line without an end, NUL and Windows-1251 bytes kept; then
// the read through the file store: missing, refused, and bounded for a file
// of one huge line.
#include "sending/CommandFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "doubles/FakeFileStore.h"

namespace {

using Commands = std::vector<std::string>;

// n lines "L1".."Ln", each ended by `end`.
std::string numbered(int n, const std::string& end = "\r\n") {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "L" + std::to_string(i) + end;
  return text;
}
Commands numberedCommands(int from, int to) {
  Commands commands;
  for (int i = from; i <= to; ++i) commands.push_back("L" + std::to_string(i));
  return commands;
}
// a is taken by value and returned with b appended, so the caller's lists stay unchanged.
Commands join(Commands a, const Commands& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Contents compare as commands, line count and the large flag. Only LF ends a line; a CR right
// before it is dropped and any other CR stays, so "C\r\r\n" gives "C\r". An empty line is an empty
// command.
TEST(CommandFileTest, ParsesLinesByTheRules) {
  struct Case {
    const char* what;
    std::string bytes;
    CommandFileContents expected;
  };
  const std::string long300(300, 'x');
  // 254 bytes, not counting the line end, is the longest line kept and 255 the shortest dropped; a
  // dropped line still counts, so 254Kept255Dropped keeps two commands but counts 3 lines.
  const std::string keep254(254, 'k');
  const std::string drop255(255, 'd');
  // The cap counts lines, not commands: 250 lines, one dropped long line and 249 more reach 500,
  // so the 500th line is L249, and large is set already at exactly 500.
  const Case cases[] = {
      {"Empty", "", {{}, 0, false}},
      {"CrLf", "AT\r\nATZ\r\n", {{"AT", "ATZ"}, 2, false}},
      {"LfAlone", "AT\nATZ\n", {{"AT", "ATZ"}, 2, false}},
      {"Mixed", "A\r\nB\nC\r\nD", {{"A", "B", "C", "D"}, 4, false}},
      {"LastLineWithoutAnEnd", "A\nB", {{"A", "B"}, 2, false}},
      {"ALoneCrStaysInItsLine", "A\rB\nC\r\r\n", {{"A\rB", "C\r"}, 2, false}},
      {"EmptyLinesAreEmptyCommands", "A\n\r\n\nB\n", {{"A", "", "", "B"}, 4, false}},
      {"OneEmptyLine", "\n", {{""}, 1, false}},
      {"NulBytesKept",
       std::string("A\0B\n\0\n", 6),
       {{std::string("A\0B", 3), std::string(1, '\0')}, 2, false}},
      {"Windows1251Kept",
       "\xcf\xf0\xe8\xe2\xe5\xf2\r\n\xb8\xa8\n",
       {{"\xcf\xf0\xe8\xe2\xe5\xf2", "\xb8\xa8"}, 2, false}},
      {"254Kept255Dropped", keep254 + "\r\n" + drop255 + "\r\n" + "end", {{keep254, "end"}, 3, false}},
      {"ALongLastLineWithoutAnEndIsDropped", "A\n" + drop255, {{"A"}, 2, false}},
      {"A300LineInTheMiddleIsDroppedAndTheRestMovesUp",
       numbered(5) + long300 + "\r\n" + numbered(4, "\n"),
       {join(numberedCommands(1, 5), numberedCommands(1, 4)), 10, false}},
      {"499Lines", numbered(499), {numberedCommands(1, 499), 499, false}},
      {"500LinesIsLarge", numbered(500), {numberedCommands(1, 500), 500, true}},
      {"600LinesKeepTheFirst500", numbered(600, "\n"), {numberedCommands(1, 500), 500, true}},
      {"ADroppedLineCountsTowardThe500",
       numbered(250) + long300 + "\n" + numbered(300),
       {join(numberedCommands(1, 250), numberedCommands(1, 249)), 500, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseCommandFile(c.bytes), c.expected) << c.what;
}

TEST(CommandFileTest, BytesCutShortLeaveOutTheLineRunningIntoTheCut) {
  // The second argument says the bytes stop at a cut: the unfinished last line is neither kept nor
  // counted, large comes back set, and 5000 bytes with no line end give nothing at all.
  EXPECT_EQ(parseCommandFile("A\r\nB\nhalf a li", true), (CommandFileContents{{"A", "B"}, 2, true}));
  EXPECT_EQ(parseCommandFile("A\n", true), (CommandFileContents{{"A"}, 1, true}));
  EXPECT_EQ(parseCommandFile(std::string(5000, 'x'), true), (CommandFileContents{{}, 0, true}));
}

TEST(CommandFileTest, ReadsThroughTheFileStoreAndReportsWhatItCannotRead) {
  FakeFileStore files;
  files.files["cmds.txt"] = "AT\r\nATI\r\n";
  files.files["locked.txt"] = "AT\r\n";
  files.fail(FakeFileStore::Step::Open, EACCES, "locked.txt");
  files.files["broken.txt"] = "AT\r\n";
  files.fail(FakeFileStore::Step::Read, EIO, "broken.txt");

  // Errors read as the path, a colon and the system's text for the error number; a missing file
  // gives the no-such-file text.
  const CommandFileRead good = readCommandFile(files, "cmds.txt");
  EXPECT_TRUE(good.ok);
  EXPECT_EQ(good.contents, (CommandFileContents{{"AT", "ATI"}, 2, false}));

  struct Case {
    const char* path;
    const char* error;
  };
  const Case failures[] = {
      {"missing.txt", "missing.txt: No such file or directory"},
      {"locked.txt", "locked.txt: Permission denied"},
      {"broken.txt", "broken.txt: Input/output error"},
  };
  for (const Case& c : failures) {
    const CommandFileRead read = readCommandFile(files, c.path);
    EXPECT_FALSE(read.ok) << c.path;
    EXPECT_EQ(read.error, c.error);
    // A failed read brings back no commands.
    EXPECT_TRUE(read.contents.commands.empty()) << c.path;
  }
}

// The store's bytes are read only up to CommandFile::kReadLimit and parsed as cut, so the 10 << 20
// = 10485760-byte line never ends within the limit: nothing is kept, no line is counted and large
// is set.
TEST(CommandFileTest, AFileBeyondTheReadLimitIsReadOnlyThatFar) {
  FakeFileStore files;
  // Ten megabytes on one line, then commands nobody reaches.
  std::string oneLine(10 << 20, 'x');
  oneLine += "\nAT\n";
  files.files["one-line"] = oneLine;
  const CommandFileRead huge = readCommandFile(files, "one-line");
  ASSERT_TRUE(huge.ok);
  EXPECT_EQ(huge.contents, (CommandFileContents{{}, 0, true}));

  // Commands first, then a line that runs past the limit.
  files.files["tail"] = "AT\nATI\n" + std::string(CommandFile::kReadLimit, 'y');
  EXPECT_EQ(readCommandFile(files, "tail").contents, (CommandFileContents{{"AT", "ATI"}, 2, true}));

  // Exactly at the limit is the whole file.
  std::string exact = "AT\n";
  // Three bytes of "AT\n", limit - 4 z bytes and the final LF make exactly kReadLimit bytes, so
  // nothing is cut: the z line is counted but dropped as too long, giving two lines, and large
  // stays false.
  exact.append(CommandFile::kReadLimit - exact.size() - 1, 'z');
  exact += "\n";
  files.files["exact"] = exact;
  EXPECT_EQ(readCommandFile(files, "exact").contents, (CommandFileContents{{"AT"}, 2, false}));
}

}  // namespace
