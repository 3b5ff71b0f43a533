// The settings record against files built byte by byte here, so a field at
// the wrong offset, in the wrong byte order or of the wrong width shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/ConfigTerminal.h"
#include "doubles/FakeFileStore.h"
#include "support/ConfigTerminalImage.h"

namespace {

using ConfigTerminal::TerminalSettings;

using namespace configterminal;

// Takes the first record-size bytes of the file, so the file must be at least that long; only
// whole test files are passed in here.
ConfigTerminal::Record recordOf(const std::string& file) {
  ConfigTerminal::Record record{};
  std::copy_n(file.begin(), record.size(), record.begin());
  return record;
}
// The length-taking constructor keeps the record's zero bytes, so the comparisons see every byte
// and do not stop at the first zero.
std::string bytesOf(const ConfigTerminal::Record& record) {
  return {reinterpret_cast<const char*>(record.data()), record.size()};
}

// Every field with a value that tells it apart from its neighbours; the
// integers have four different bytes, so a swapped byte order shows.
std::string everyFieldFile() {
  // Bytes not set below stay zero, so the reserved bytes and the unused ends of the texts are zero
  // in both this file and a record encoded from fresh.
  std::string f = zeros();
  putText(f, 0, "USB0");
  // The baud, bits and stop items take one byte each at offsets 6 to 8, right after the port
  // name's length byte and five characters.
  put8(f, 6, 7);
  put8(f, 7, 2);
  put8(f, 8, 1);
  put8(f, 9, 1);
  // The receive idle timeout; 0x01020304 read in the wrong byte order would give a different
  // number.
  put32(f, 12, 0x01020304);
  putText(f, 16, "ERR \xCE\xF8\xE8\xE1\xEA\xE0");  // "ERR Ошибка" in Windows-1251
  put32(f, 268, 14);
  // The background as rgb(0x11, 0x22, 0x33): red lands in the lowest byte, blue in the third, and
  // the top byte stays zero.
  put32(f, 272, 0x00332211);
  // The text colour: the same value the all-zero test expects for the window-text system colour.
  put32(f, 276, 0xFF000008);
  // Visible time, output mode and send mode take a byte each at 280 to 282; 283 is reserved.
  put8(f, 280, 1);
  put8(f, 281, 2);
  put8(f, 282, 4);
  // The period, 250 ms, starts after the reserved byte.
  put32(f, 284, 250);
  put8(f, 288, 1);
  // The console line here and the tail at 540 are texts laid out like the filter.
  putText(f, 289, "50 49 4E 47 ");
  putText(f, 540, "0D");
  // Names hidden: written although the byte is already zero, to pair with namesShown = false.
  put8(f, 791, 0);
  // The current list fills the last four bytes, 792 to 795, of the 796-byte record.
  put32(f, 792, 37);
  return f;
}

// The same values as everyFieldFile, field for field; decoding the file must give these, and
// encoding these must give the file.
TerminalSettings everyFieldSettings() {
  TerminalSettings s;
  s.portName = "USB0";
  s.baudItem = 7;
  s.bitsItem = 2;
  s.stopItem = 1;
  s.autoConnect = true;
  s.rxIdleTimeoutMs = 0x01020304;
  s.filter = "ERR \xCE\xF8\xE8\xE1\xEA\xE0";
  s.logFontSize = 14;
  s.background = StoredColour::rgb(0x11, 0x22, 0x33);
  s.text = systemcolour::kWindowText;
  s.visTime = true;
  s.outputMode = 2;
  s.sendMode = 4;
  s.periodMs = 250;
  s.sendAsReconn = true;
  s.consoleLine = "50 49 4E 47 ";
  s.tail = "0D";
  s.namesShown = false;
  s.currentList = 37;
  return s;
}

TEST(ConfigTerminalTest, EveryFieldIsReadFromItsOffset) {
  const auto parsed = ConfigTerminal::parseConfigTerminal(everyFieldFile());
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, everyFieldSettings());
}

// The whole record is compared, so encoding must also leave every byte it has no field for at
// zero.
TEST(ConfigTerminalTest, EveryFieldIsWrittenToItsOffset) {
  ConfigTerminal::Record record{};
  ConfigTerminal::encode(everyFieldSettings(), record);
  EXPECT_EQ(bytesOf(record), everyFieldFile());
}

TEST(ConfigTerminalTest, AFiveCharacterPortNameKeepsAllFive) {
  ConfigTerminal::Record record{};
  TerminalSettings s;
  s.portName = "COM12";
  ConfigTerminal::encode(s, record);
  // A length byte of 5, the five characters, then the baud item's byte, which is zero for default
  // settings.
  EXPECT_EQ(bytesOf(record).substr(0, 7), std::string("\x05"
                                                      "COM12\0",
                                                      7));
  EXPECT_EQ(ConfigTerminal::decode(record).portName, "COM12");

  // A longer name keeps its first five characters.
  s.portName = "ttyUSB0";
  // Seven characters against a capacity of five: encode keeps only "ttyUS".
  ConfigTerminal::encode(s, record);
  EXPECT_EQ(ConfigTerminal::decode(record).portName, "ttyUS");
}

TEST(ConfigTerminalTest, AnOldFileWithTheFifthCharacterZeroedReadsAsFourCharacters) {
  std::string f = zeros();
  // The length byte says five, but the fifth character is zero, and decoding stops there.
  putText(f, 0, std::string("COM1\0", 5));
  EXPECT_EQ(ConfigTerminal::parseConfigTerminal(f)->portName, "COM1");
}

TEST(ConfigTerminalTest, NoSelectedItemIsStoredAs255AndReadBackAsIs) {
  ConfigTerminal::Record record{};
  TerminalSettings s;
  s.baudItem = -1;
  s.bitsItem = ConfigTerminal::kNoItem;
  s.stopItem = 300;  // more than a byte can hold: none as well
  ConfigTerminal::encode(s, record);
  // Minus one, kNoItem and 300 all encode as 255.
  EXPECT_EQ(record[6], 255);
  EXPECT_EQ(record[7], 255);
  EXPECT_EQ(record[8], 255);
  // 255 decodes back to kNoItem rather than to item number 255.
  EXPECT_EQ(ConfigTerminal::decode(record).baudItem, ConfigTerminal::kNoItem);
}

TEST(ConfigTerminalTest, ReservedBytesAndTheBytesAfterATextGoBackAsTheyCame) {
  std::string f = everyFieldFile();
  // Bytes 10 and 11 before the timeout, 267 before the font size, and 283 between the send mode
  // and the period are reserved; 0xA5 there must survive a decode and encode.
  for (size_t at : {10, 11, 267, 283}) put8(f, at, 0xA5);
  ConfigTerminal::Record record = recordOf(f);
  TerminalSettings s = ConfigTerminal::decode(record);
  s.consoleLine = "AT";  // shorter than what it replaces
  // The record that was read is encoded into, so bytes that encode does not own keep what the file
  // had.
  ConfigTerminal::encode(s, record);

  std::string expected = f;
  // Only the text's first bytes change; the rest of the old console line stays as it was.
  putText(expected, 289, "AT");  // "50 49..." after it stays
  EXPECT_EQ(bytesOf(record), expected);
  EXPECT_EQ(ConfigTerminal::decode(record).consoleLine, "AT");
}

TEST(ConfigTerminalTest, AnyNonZeroByteIsTrueAndALengthAboveTheCapacityIsCut) {
  std::string f = zeros();
  // 0x80 here and 2 below both read as true: any non-zero byte counts.
  put8(f, 9, 0x80);
  put8(f, 791, 2);
  put8(f, 0, 200);  // port name of capacity 5
  std::fill(f.begin() + 1, f.begin() + 6, 'A');
  const TerminalSettings s = *ConfigTerminal::parseConfigTerminal(f);
  EXPECT_TRUE(s.autoConnect);
  EXPECT_TRUE(s.namesShown);
  // A length of 200 is cut to the capacity, which gives the five characters present.
  EXPECT_EQ(s.portName, "AAAAA");
}

TEST(ConfigTerminalTest, AShortFileIsNoRecordAndALongerOneIsReadToItsSize) {
  const std::string whole = everyFieldFile();
  // 795 bytes, one short of the 796-byte record, is no record at all; neither is an empty file.
  EXPECT_FALSE(ConfigTerminal::parseConfigTerminal(whole.substr(0, 795)).has_value());
  EXPECT_FALSE(ConfigTerminal::parseConfigTerminal("").has_value());
  // Bytes past the record are ignored.
  EXPECT_EQ(ConfigTerminal::parseConfigTerminal(whole + "trailing bytes"), everyFieldSettings());
}

TEST(ConfigTerminalTest, AnAllZeroRecordFallsBackWhereItWouldBeUnusable) {
  // List 0, font size 0 and two colours of value zero, black on black, are unusable as stored.
  const TerminalSettings stored = *ConfigTerminal::parseConfigTerminal(zeros());
  const TerminalSettings s = ConfigTerminal::withinRange(stored);
  EXPECT_EQ(s.currentList, 1);
  EXPECT_EQ(s.logFontSize, 8);
  // Black on black: the design colours, button face and window text.
  EXPECT_EQ(s.background.value, 0xFF00000Fu);
  EXPECT_EQ(s.text.value, 0xFF000008u);
  // The rest is applied as stored.
  TerminalSettings rest = s;
  rest.currentList = 0;
  rest.logFontSize = 0;
  rest.background = rest.text = StoredColour{};
  EXPECT_EQ(rest, stored);
}

// The rows show these ranges: list 1 to 100; font sizes 1 and 101 fall back while 2 stays; a
// period of 0 stays while -1 and 100000 become 1000; a negative idle timeout becomes 0, not a
// design value.
TEST(ConfigTerminalTest, ValuesOutOfRangeFallBackToTheDesignValues) {
  // Captureless lambdas convert to these plain function pointers.
  struct Row {
    const char* what;
    void (*set)(TerminalSettings&);
    bool (*check)(const TerminalSettings&);
  } rows[] = {
      {"list 101", [](TerminalSettings& s) { s.currentList = 101; },
       [](const TerminalSettings& s) { return s.currentList == 1; }},
      {"list -5", [](TerminalSettings& s) { s.currentList = -5; },
       [](const TerminalSettings& s) { return s.currentList == 1; }},
      {"list 100 kept", [](TerminalSettings& s) { s.currentList = 100; },
       [](const TerminalSettings& s) { return s.currentList == 100; }},
      {"font 1", [](TerminalSettings& s) { s.logFontSize = 1; },
       [](const TerminalSettings& s) { return s.logFontSize == 8; }},
      {"font 101", [](TerminalSettings& s) { s.logFontSize = 101; },
       [](const TerminalSettings& s) { return s.logFontSize == 8; }},
      {"font 2 kept", [](TerminalSettings& s) { s.logFontSize = 2; },
       [](const TerminalSettings& s) { return s.logFontSize == 2; }},
      {"separation -1", [](TerminalSettings& s) { s.rxIdleTimeoutMs = -1; },
       [](const TerminalSettings& s) { return s.rxIdleTimeoutMs == 0; }},
      {"period -1", [](TerminalSettings& s) { s.periodMs = -1; },
       [](const TerminalSettings& s) { return s.periodMs == 1000; }},
      {"period 100000", [](TerminalSettings& s) { s.periodMs = 100000; },
       [](const TerminalSettings& s) { return s.periodMs == 1000; }},
      {"period 0 kept", [](TerminalSettings& s) { s.periodMs = 0; },
       [](const TerminalSettings& s) { return s.periodMs == 0; }},
      {"text in its background's system colour",
       [](TerminalSettings& s) { s.background = s.text = systemcolour::kWindow; },
       [](const TerminalSettings& s) { return s.background == systemcolour::kButtonFace; }},
      {"a colour that is none", [](TerminalSettings& s) { s.text.value = 0x12000000; },
       [](const TerminalSettings& s) { return s.text == systemcolour::kWindowText; }},
      {"a system index past the last", [](TerminalSettings& s) { s.background = StoredColour::system(31); },
       [](const TerminalSettings& s) { return s.background == systemcolour::kButtonFace; }},
      {"lime on black kept",
       [](TerminalSettings& s) {
         s.background = StoredColour::rgb(0, 0, 0);
         s.text = StoredColour::rgb(0, 255, 0);
       },
       [](const TerminalSettings& s) { return s.text == StoredColour::rgb(0, 255, 0); }},
  };
  // Each row starts from the full in-range settings, so only its one changed field can fall back.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TerminalSettings s = everyFieldSettings();
    row.set(s);
    EXPECT_TRUE(row.check(ConfigTerminal::withinRange(s)));
  }
}

TEST(ConfigTerminalTest, TheFontSizeCheckFillsAnUnusableSizeFromTheLog) {
  ConfigTerminal::Record record{};
  // On a zeroed record the stored size 0 is unusable, so the given size 8 is returned and also
  // written into the record.
  EXPECT_EQ(ConfigTerminal::checkFontSize(record, 8), 8);
  EXPECT_EQ(ConfigTerminal::decode(record).logFontSize, 8);
  record = recordOf(everyFieldFile());
  EXPECT_EQ(ConfigTerminal::checkFontSize(record, 8), 14) << "a stored size in range stays";
}

// Each test gets an empty file store and a zeroed record.
struct ConfigTerminalFileTest : ::testing::Test {
  FakeFileStore files;
  ConfigTerminal::Record record{};
};

TEST_F(ConfigTerminalFileTest, AMissingFileIsMadeFromTheRecord) {
  // With no file, load reports Created and writes the current record, here all zeros, under the
  // name ConfigTerminal.
  const ConfigTerminal::LoadResult loaded = ConfigTerminal::load(files, record);
  EXPECT_EQ(loaded.outcome, ConfigTerminal::LoadOutcome::Created);
  EXPECT_EQ(files.files["ConfigTerminal"], zeros());
}

TEST_F(ConfigTerminalFileTest, AFileIsReadWholeAndALongerOneOnlyToTheRecordSize) {
  files.files["ConfigTerminal"] = everyFieldFile() + "more";
  const ConfigTerminal::LoadResult loaded = ConfigTerminal::load(files, record);
  EXPECT_EQ(loaded.outcome, ConfigTerminal::LoadOutcome::Read);
  EXPECT_EQ(bytesOf(record), everyFieldFile());
  // The save rewrites the file to exactly the record, dropping the four extra bytes.
  ASSERT_TRUE(ConfigTerminal::save(files, record).ok);
  EXPECT_EQ(files.files["ConfigTerminal"], everyFieldFile()) << "the save ends the file at the record";
}

TEST_F(ConfigTerminalFileTest, AShortFileFailsWithTheRecordAndTheFileLeftAlone) {
  const std::string shortFile = everyFieldFile().substr(0, 795);
  files.files["ConfigTerminal"] = shortFile;
  const ConfigTerminal::LoadResult loaded = ConfigTerminal::load(files, record);
  EXPECT_EQ(loaded.outcome, ConfigTerminal::LoadOutcome::Unreadable);
  // The message names the file and the bytes found against the 796 needed.
  EXPECT_EQ(loaded.result.error, "ConfigTerminal: unexpected end of file (795 of 796 bytes)");
  // The record keeps its zeros: nothing from the short file is copied in.
  EXPECT_EQ(bytesOf(record), zeros());
  EXPECT_EQ(files.files["ConfigTerminal"], shortFile);
}

TEST_F(ConfigTerminalFileTest, ADamagedFileIsKeptAsideBeforeTheSaveReplacesIt) {
  files.files["ConfigTerminal"] = "short";
  const LocalTime at{2024, 3, 5, 14, 3, 7, 0, 2};
  record = recordOf(everyFieldFile());
  // The file is too short to be a record, so save first renames it with a suffix from the given
  // local time, year, month and day, then hour, minute and second, and then writes the record.
  ASSERT_TRUE(ConfigTerminal::save(files, record, "ConfigTerminal", at).ok);
  EXPECT_EQ(files.files["ConfigTerminal.damaged-20240305-140307"], "short");
  EXPECT_EQ(files.files["ConfigTerminal"], everyFieldFile());
}

TEST_F(ConfigTerminalFileTest, WhenTheDamagedFileCannotBeKeptNothingIsWrittenOverIt) {
  files.files["ConfigTerminal"] = "short";
  // The rename fails with EACCES.
  files.fail(FakeFileStore::Step::Rename, EACCES);
  const FileResult saved = ConfigTerminal::save(files, record, "ConfigTerminal", LocalTime{});
  EXPECT_FALSE(saved.ok);
  // The damaged file is not overwritten when it cannot be kept aside.
  EXPECT_EQ(files.files["ConfigTerminal"], "short");
}

TEST_F(ConfigTerminalFileTest, AFailedSaveLeavesTheOldFileWhole) {
  files.files["ConfigTerminal"] = everyFieldFile();
  // The write fails for lack of space.
  files.fail(FakeFileStore::Step::Write, ENOSPC);
  const FileResult saved = ConfigTerminal::save(files, record);
  // The error joins the file name and the system's text for the error code.
  EXPECT_EQ(saved.error, "ConfigTerminal: No space left on device");
  // The old record survives the failed write whole.
  EXPECT_EQ(files.files["ConfigTerminal"], everyFieldFile());
}

}  // namespace
