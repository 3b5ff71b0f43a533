// "CmdConfig" loaded at start-up and saved, against files built by hand:
// the magic rule, short and long files, a damaged record in the middle, the
// damaged copy kept aside, reserved bytes and over-long length bytes.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include "doubles/FakeClock.h"
#include "doubles/FakeFileStore.h"
#include "macros/MacroFile.h"
#include "macros/MacroStore.h"
#include "platform/DamagedFile.h"
#include "support/CmdConfigImage.h"

namespace {

using namespace cmdconfig;
using Step = FakeFileStore::Step;

// The name damagedName builds from the time the fixture sets on the clock. The tests look up the
// copy kept aside under this key in the fake store.
constexpr const char* kDamagedCopy = "CmdConfig.damaged-20240305-140307";

// Each test gets a fresh fake file store, a fixed clock and a store of defaults. cmdConfig reaches
// files only through files, and takes the time for a damaged copy's name from clock.
struct MacroFileTest : ::testing::Test {
  FakeFileStore files;
  FakeClock clock;
  MacroStore store;
  MacroFile cmdConfig{files, clock};
  // Counts the warning callbacks of the loads in a test. The tests expect 0 for a sound file and 1
  // when a file is reset or first written.
  int warnings = 0;

  // With a fixed time, the damaged copy's name is predictable and matches kDamagedCopy.
  MacroFileTest() { clock.time = LocalTime{2024, 3, 5, 14, 3, 7, 125, 2}; }

  FileResult load() {
    // The result only reports whether file access worked. A damaged file still loads with ok set,
    // and its trouble shows only as a warning.
    return cmdConfig.LoadCmdConfig(store, [this] { ++warnings; });
  }
  // The bytes of "CmdConfig" in the fake store, by reference, so a test can put a hand-built file
  // in place and read back what a save wrote.
  std::string& file() { return files.files["CmdConfig"]; }
};

TEST_F(MacroFileTest, DamagedCopyIsNamedAfterTheClock) {
  // The year comes first, then month, day, hour, minute and second, each padded to two digits. The
  // seventh and eighth fields of LocalTime do not appear in the name.
  EXPECT_EQ(damagedName("CmdConfig", LocalTime{2031, 12, 9, 7, 5, 0, 999, 2}),
            "CmdConfig.damaged-20311209-070500");
}

TEST_F(MacroFileTest, ASoundFileLoadsWithoutAWordWhateverElseItHolds) {
  std::string sound = soundFile();
  putText(sound, listNameAt(1), "Modem");
  putText(sound, commandAt(37, 48), "AT+CSQ");
  putText(sound, nameAt(100, 1), "last");
  putText(sound, helpAt(2, 48, 12), "line 12 of macro 48");
  // A nonzero byte outside every text must not make the record fail its check.
  sound[recordStart(3) + 102400] = '\x7F';  // reserved
  file() = sound;

  ASSERT_TRUE(load().ok);
  EXPECT_EQ(warnings, 0);
  EXPECT_EQ(store.GetListName(1), "Modem");
  EXPECT_EQ(store.GetCmdData(37, 48), "AT+CSQ");
  EXPECT_EQ(store.GetCmdName(100, 1), "last");
  EXPECT_EQ(store.GetCmdHelp(2, 48, 12), "line 12 of macro 48");
  EXPECT_EQ(file(), sound) << "a sound file is not rewritten";
  // No damaged copy was made either.
  EXPECT_EQ(files.files.size(), 1u);
}

// Every way a file fails its check: the warning, the damaged file kept
// aside byte for byte, all 100 lists reset (also those read before the
// damage showed), and a default file written in its place.
struct DamageCase {
  const char* name;
  std::function<void(std::string&)> damage;
};

// Combines the fixture with one DamageCase per instance, so every kind of damage runs through the
// same checks.
class DamagedFile : public MacroFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsKeptAsideAndEveryListIsReset) {
  std::string damaged = soundFile();
  putText(damaged, listNameAt(1), "Modem");
  putText(damaged, commandAt(36, 1), "read before the damage");
  // The damage comes after the texts, so records 1 and 36 are sound in themselves; their contents
  // must still be dropped.
  GetParam().damage(damaged);
  file() = damaged;

  ASSERT_TRUE(load().ok);
  EXPECT_EQ(warnings, 1);
  // The copy kept aside is the file exactly as it was read, damage included.
  EXPECT_EQ(files.files[kDamagedCopy], damaged);
  // Record 1 passed its check, yet its "Modem" is gone: a failed check resets every list, not only
  // those from the damage on.
  EXPECT_EQ(store.GetListName(1), "List 1");
  EXPECT_EQ(store.GetCmdData(36, 1), "");
  // The default file written in its place has the full size kFile of 100 records.
  ASSERT_EQ(file().size(), kFile);
  for (int n = 1; n <= 100; ++n) {
    const std::string name = "List " + std::to_string(n);
    // Each name is stored as a length byte followed by its text. For example, "List 10" is stored
    // as the byte 7 followed by its seven characters.
    EXPECT_EQ(file().substr(listNameAt(n), 1 + name.size()), char(name.size()) + name);
    EXPECT_EQ(store.GetListName(n), name);
    EXPECT_TRUE(store.hasMagic(n));
  }
  // The length byte of list 36's first command is back to zero in the new file.
  EXPECT_EQ(file()[commandAt(36, 1)], '\0');
  // The magic is written least significant byte first: 0x39 + 0x30 × 256 = 57 + 12288 = 12345,
  // then two zero bytes.
  EXPECT_EQ(file().substr(recordStart(37) + kMagicAt, 4), std::string("\x39\x30\0\0", 4));
}

INSTANTIATE_TEST_SUITE_P(
    CmdConfig, DamagedFile,
    ::testing::Values(DamageCase{"OneByteShort", [](std::string& f) { f.pop_back(); }},
                      DamageCase{"NinetyNineRecords", [](std::string& f) { f.resize(99 * kRecord); }},
                      DamageCase{"Empty", [](std::string& f) { f.clear(); }},
                      DamageCase{"Record37MagicOff",
                                 [](std::string& f) { putInt32(f, recordStart(37) + kMagicAt, 12346); }},
                      DamageCase{"Record100MagicZero",
                                 [](std::string& f) { putInt32(f, recordStart(100) + kMagicAt, 0); }},
                      DamageCase{"MagicOneByteLate",
                                 [](std::string& f) {
                                   putInt32(f, recordStart(1) + kMagicAt, 0);
                                   // Writing 12345 one byte later leaves the bytes 00 39 30 00 at
                                   // the magic offset. Read least significant byte first, they
                                   // give 12345 × 256 = 3160320.
                                   putInt32(f, recordStart(1) + kMagicAt + 1, 12345);
                                 }},
                      DamageCase{"MagicBigEndian",
                                 [](std::string& f) {
                                   // The same value with its four bytes in the opposite order,
                                   // which reads as a different number.
                                   f.replace(recordStart(5) + kMagicAt, 4, std::string("\0\0\x30\x39", 4));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacroFileTest, FirstStartWritesTheDefaultFile) {
  // There is no CmdConfig in the fake store yet, but the load still returns ok and counts one
  // warning.
  ASSERT_TRUE(load().ok);
  EXPECT_EQ(warnings, 1);
  // Comparing with == inside EXPECT_TRUE keeps a failure from printing two strings of ten million
  // bytes.
  EXPECT_TRUE(file() == soundFile()) << "List n names, empty texts, zero reserved bytes, magic 12345";
  EXPECT_EQ(files.files.size(), 1u) << "nothing to keep aside";
}

TEST_F(MacroFileTest, RecordsAfterTheHundredthAreIgnoredAndTheNextSaveLeavesExactlyHundred) {
  // 101 sound records plus seven trailing bytes, all lying beyond the first kFile bytes.
  std::string longer = soundFile(101) + "partial";
  putText(longer, commandAt(101, 1), "never read");
  // Record 101 would fail its check if it were read, so a warning count of 0 shows that only the
  // first 100 records are read.
  putInt32(longer, recordStart(101) + kMagicAt, 0);
  file() = longer;

  ASSERT_TRUE(load().ok);
  EXPECT_EQ(warnings, 0);
  EXPECT_EQ(file(), longer) << "loading writes nothing";
  ASSERT_TRUE(cmdConfig.WriteCmdConfig(store).ok);
  // A save writes exactly kFile bytes and drops record 101 and the trailing bytes. The rest
  // matches because the store still holds the loaded records unchanged.
  EXPECT_EQ(file(), longer.substr(0, kFile));
}

TEST_F(MacroFileTest, ReservedBytesAndBytesBehindTheTextsGoBackOutWithASave) {
  std::string withLeftovers = soundFile();
  // Fills the bytes between the end of the texts and the magic with varied values.
  for (size_t i = 102296; i < 102500; ++i) withLeftovers[recordStart(8) + i] = char(i * 7);
  // Covers the bytes from after the magic to the end of the record. The four bytes the two loops
  // skip are the magic, so it stays valid.
  for (size_t i = 102504; i < kRecord; ++i) withLeftovers[recordStart(8) + i] = char(i * 3);
  putText(withLeftovers, commandAt(8, 2), "long old command");
  putText(withLeftovers, commandAt(8, 2), "new");  // "command" stays behind the text
  file() = withLeftovers;

  ASSERT_TRUE(load().ok);
  // Only one name is edited, so every other byte of the save must come from the loaded file.
  store.PutCmdName(8, 1, "edited");
  ASSERT_TRUE(cmdConfig.WriteCmdConfig(store).ok);

  std::string expected = withLeftovers;
  putText(expected, nameAt(8, 1), "edited");
  // Reserved bytes, bytes after the magic and old text left behind a shorter one all go back out
  // unchanged.
  EXPECT_TRUE(file() == expected);
}

TEST_F(MacroFileTest, OverLongLengthBytesAreClampedToTheirSlot) {
  std::string overLong = soundFile();
  // Sixty 'n' bytes run past the 51-byte name slot into the bytes that follow it.
  overLong.replace(nameAt(4, 1) + 1, 60, std::string(60, 'n'));
  // A length of 255 overstates the slot; the store reads at most the 51 bytes the slot holds.
  overLong[nameAt(4, 1)] = char(255);
  overLong[listNameAt(4)] = char(200);
  overLong[helpAt(4, 48, 12)] = char(255);  // would run into the reserved bytes
  file() = overLong;

  ASSERT_TRUE(load().ok);
  // Only 51 of the 60 'n' bytes come back: the name is cut at its slot, not at its length byte.
  EXPECT_EQ(store.GetCmdName(4, 1), std::string(51, 'n'));
  // The list name's length of 200 is cut to its 151-byte slot, as is the last help line's 255.
  EXPECT_EQ(store.GetListName(4).size(), 151u);
  EXPECT_EQ(store.GetCmdHelp(4, 48, 12).size(), 151u);
}

TEST_F(MacroFileTest, AClearedListSurvivesASaveAndARestartWithoutAWarning) {
  ASSERT_TRUE(load().ok);
  store.PutCmdData(12, 3, "AT");
  store.ClrListCmd(12);
  // ClrListCmd empties the list name and the command put before, yet the saved record must still
  // pass its check.
  ASSERT_TRUE(cmdConfig.WriteCmdConfig(store).ok);

  // A new store and a new MacroFile over the same fake files stand for a restart.
  MacroStore restarted;
  MacroFile reopened(files, clock);
  warnings = 0;
  ASSERT_TRUE(reopened.LoadCmdConfig(restarted, [this] { ++warnings; }).ok);
  EXPECT_EQ(warnings, 0);
  // The cleared name stays empty rather than coming back as the default "List 12".
  EXPECT_EQ(restarted.GetListName(12), "");
  EXPECT_EQ(restarted.GetCmdData(12, 3), "");
}

// File errors: reported with the system's text; a file that could not be
// read or put aside is never written over, and the first save that can
// keeps it aside whole before it writes the lists of this run.
struct ErrorCase {
  const char* name;
  Step step;
  bool damaged;  // the file on disk fails its check
  // Expected warnings: one only where the damaged file was seen before its rename failed.
  int warnings;
  const char* text;
};

class FileError : public MacroFileTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(FileError, IsReportedAndLeavesTheFileAlone) {
  const ErrorCase& c = GetParam();
  std::string onDisk = soundFile();
  putText(onDisk, commandAt(1, 1), "keep me");
  // A magic of 1 in record 50 makes the file fail its check, so the load must put it aside, and
  // the rename is the step made to fail.
  if (c.damaged) putInt32(onDisk, recordStart(50) + kMagicAt, 1);
  file() = onDisk;
  // Every call of that step fails with EACCES until clearFailures.
  files.fail(c.step, EACCES);

  const FileResult result = load();
  EXPECT_FALSE(result.ok);
  // The file name, a colon and the system's text for EACCES.
  EXPECT_EQ(result.error, c.text);
  EXPECT_EQ(warnings, c.warnings);
  // The file on disk is untouched, and neither a damaged copy nor any other file was created.
  EXPECT_TRUE(file() == onDisk);
  EXPECT_EQ(files.files.size(), 1u);
  for (int n = 1; n <= 100; ++n) ASSERT_TRUE(store.hasMagic(n)) << "the store is usable all the same";
  // "keep me" from record 1 does not reach the store, even when the read failed only after that
  // record.
  EXPECT_EQ(store.GetCmdData(1, 1), "") << "nothing read before the failure is used";
  // unread() stays true after a failed load, and turns false only after a save has put the unread
  // file aside.
  EXPECT_TRUE(cmdConfig.unread());

  files.clearFailures();
  store.PutCmdData(2, 1, "edited");
  ASSERT_TRUE(cmdConfig.WriteCmdConfig(store).ok);
  // The first save that succeeds keeps the old file aside byte for byte under the clock's name,
  // and only then writes this run's store.
  EXPECT_TRUE(files.files[kDamagedCopy] == onDisk);
  EXPECT_TRUE(file() == storeImage(store));
  EXPECT_FALSE(cmdConfig.unread());
}

INSTANTIATE_TEST_SUITE_P(
    CmdConfig, FileError,
    ::testing::Values(ErrorCase{"Open", Step::Open, false, 0, "CmdConfig: Permission denied"},
                      ErrorCase{"ReadFailsPartWay", Step::Read, false, 0, "CmdConfig: Permission denied"},
                      ErrorCase{"RenameOfADamagedFile", Step::Rename, true, 1,
                                "CmdConfig: Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacroFileTest, AFailedSaveLeavesTheOldFile) {
  ASSERT_TRUE(load().ok);
  const std::string old = file();
  store.PutCmdData(1, 1, "lost");
  // Each pass clears the earlier failure first, so only one step fails at a time.
  for (Step step : {Step::Open, Step::Write, Step::Fsync, Step::Rename}) {
    files.clearFailures();
    files.fail(step, ENOSPC);
    // ENOSPC is reported as the file name followed by the system's text.
    EXPECT_EQ(cmdConfig.WriteCmdConfig(store).error, "CmdConfig: No space left on device");
    // The store's edit is not written, and the old file stays byte for byte.
    EXPECT_TRUE(file() == old);
  }
}

}  // namespace
