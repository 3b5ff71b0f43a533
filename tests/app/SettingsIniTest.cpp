// The second settings file: each key's rule, the version that makes a file
// readable, what a missing, damaged or unreadable file gives, and how a
// save keeps a damaged one aside and what it does not know.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "app/SettingsIni.h"
#include "doubles/FakeFileStore.h"

namespace {

using SettingsIni::Values;

// Parses with the plain INI reader, without the version check, so key rules can be tested on text
// with no [General]. A parse failure is reported, but its entries are still used.
Values valuesOf(const std::string& text) {
  const IniText::Parsed parsed = IniText::parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return Values(parsed.entries);
}

// The IntegerKey fields, as the cases show, are section, key, default, then an inclusive minimum
// and maximum: 1 and 5000 are read, while 0 and 5001 give 250.
constexpr SettingsIni::IntegerKey kBreak{"Port", "breakMs", 250, 1, 5000};
constexpr SettingsIni::FlagKey kDtr{"Port", "dtr", true};
// The last TextKey field is a length limit. An 8-character folder is read, a 9-character one gives
// the default, and set cuts /var/log/quorvane to its first eight characters, /var/log.
constexpr SettingsIni::TextKey kFolder{"Journal", "folder", "logs", 8};
constexpr std::array<std::string_view, 3> kParityWords{"none", "even", "odd"};
// A ChoiceKey stores a word from kParityWords and reads back its index; the last field is the
// default index.
constexpr SettingsIni::ChoiceKey kParity{"Port", "parity", kParityWords, 0};

// An integer must be plain digits in range: a unit suffix, a leading plus or an overflowing value
// gives the default, and for a repeated key the last one counts. A flag takes only true or false,
// and a choice only the exact lowercase word. Keys under another section are not seen.
TEST(SettingsIniTest, AStoredValueCountsOnlyWhenItMeetsItsKeysRule) {
  const struct {
    const char* text;  // the [Port] and [Journal] entries
    int breakMs;
    bool dtr;
    const char* folder;
    int parity;
  } cases[] = {
      {"", 250, true, "logs", 0},
      {"[Port]\nbreakMs=1\ndtr=false\nparity=odd\n[Journal]\nfolder=12345678", 1, false, "12345678", 2},
      {"[Port]\nbreakMs=5000\ndtr=true\nparity=even", 5000, true, "logs", 1},
      {"[Port]\nbreakMs=0\ndtr=0\nparity=Odd", 250, true, "logs", 0},
      {"[Port]\nbreakMs=5001\ndtr=yes\nparity=", 250, true, "logs", 0},
      {"[Port]\nbreakMs=12ms\ndtr=\n[Journal]\nfolder=123456789", 250, true, "logs", 0},
      {"[Port]\nbreakMs=99999999999999999999", 250, true, "logs", 0},
      {"[Port]\nbreakMs=+7", 250, true, "logs", 0},
      {"[Port]\nbreakMs=1\nbreakMs=30", 30, true, "logs", 0},
      {"[Other]\nbreakMs=30\ndtr=false", 250, true, "logs", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Values values = valuesOf(c.text);
    EXPECT_EQ(values.integer(kBreak), c.breakMs);
    EXPECT_EQ(values.flag(kDtr), c.dtr);
    EXPECT_EQ(values.text(kFolder), c.folder);
    EXPECT_EQ(values.choice(kParity), c.parity);
  }
}

TEST(SettingsIniTest, WhatIsSetReadsBackAndWhatNoKeyAllowsIsNotStored) {
  Values values;
  values.set(kBreak, 40);
  values.set(kDtr, false);
  values.set(kFolder, "/var/log/quorvane");
  values.set(kParity, 1);
  EXPECT_EQ(values.integer(kBreak), 40);
  EXPECT_FALSE(values.flag(kDtr));
  EXPECT_EQ(values.text(kFolder), "/var/log") << "cut to what the key allows";
  EXPECT_EQ(values.choice(kParity), 1);
  // Index 7 is outside the three words, so the default word none is written, replacing the even
  // set before.
  values.set(kParity, 7);
  EXPECT_EQ(*values.raw("Port", "parity"), "none");

  // formatSettings writes the version line, so its output parses with no problem and the values
  // survive the round trip.
  const SettingsIni::Parsed again = SettingsIni::parseSettings(SettingsIni::formatSettings(values));
  ASSERT_EQ(again.problem, "");
  EXPECT_EQ(again.values.integer(kBreak), 40);
  EXPECT_EQ(again.values.text(kFolder), "/var/log");
}

// On format, [General] moves first, unknown keys such as flow stay after the changed name, and
// sections are separated by one blank line.
TEST(SettingsIniTest, TheFileStartsWithItsVersionAndKeepsWhatThisProgramDoesNotKnow) {
  const std::string newer =
      "[Port]\n"
      "name=/dev/ttyUSB0\n"
      "flow=hardware\n"
      "\n"
      "[General]\n"
      "version=1\n"
      "\n"
      "[Journal]\n"
      "folder=/srv/logs\n";
  SettingsIni::Parsed parsed = SettingsIni::parseSettings(newer);
  ASSERT_EQ(parsed.problem, "");
  parsed.values.set(SettingsIni::kPortName, "/dev/ttyACM0");
  EXPECT_EQ(SettingsIni::formatSettings(parsed.values),
            "[General]\n"
            "version=1\n"
            "\n"
            "[Port]\n"
            "name=/dev/ttyACM0\n"
            "flow=hardware\n"
            "\n"
            "[Journal]\n"
            "folder=/srv/logs\n");
}

// Any problem voids the whole file, so the port name reads empty even when [Port] names one. The
// version must be under [General]. A non-numeric version is quoted cut to 16 characters: "one
// point oh, or". A section header missing its bracket makes its line not a setting.
TEST(SettingsIniTest, AFileWithoutTheVersionThisProgramReadsGivesTheDefaults) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"[General]\nversion=1\n[Port]\nname=/tmp/ttyDemo\n", ""},
      {"", "no version"},
      {"[Port]\nname=/tmp/ttyDemo\n", "no version"},
      {"[Port]\nversion=1\n", "no version"},
      {"[General]\nversion=2\n[Port]\nname=/tmp/ttyDemo\n", "version 2, this program reads 1"},
      {"[General]\nversion=0\n", "version 0, this program reads 1"},
      {"[General]\nversion=one point oh, or so the story goes\n",
       "version one point oh, or, this program reads 1"},
      {"[General]\nversion=1\n[Port\nname=/tmp/ttyDemo\n", "line 3 is not a setting"},
      {"\x7F"
       "ELF\x02\x01\x01",
       "line 1 is not a setting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SettingsIni::Parsed parsed = SettingsIni::parseSettings(c.text);
    EXPECT_EQ(parsed.problem, c.problem);
    EXPECT_EQ(parsed.values.text(SettingsIni::kPortName), *c.problem ? "" : "/tmp/ttyDemo");
  }
}

// keepsWholeName is true when the record equals the whole name, or when the record is five
// characters that begin it. A shorter record that only begins the name, such as COM1 before COM12,
// is false, as is a non-empty record against an empty whole name.
TEST(SettingsIniTest, TheWholePortNameStandsWhileTheRecordStillBeginsIt) {
  const struct {
    const char* record;
    const char* whole;
    bool kept;
  } cases[] = {
      {"/tmp/", "/tmp/ttyDemo", true},
      {"/dev/", "/dev/pts/7", true},
      {"COM12", "COM12", true},
      {"USB0", "USB0", true},
      {"", "", true},
      // Another port was stored since, by a program that kept only the record.
      {"COM3", "/tmp/ttyDemo", false},
      {"/dev/", "/tmp/ttyDemo", false},
      // An older save cut the fifth character.
      {"COM1", "COM12", false},
      {"USB0", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " / " + c.whole);
    EXPECT_EQ(SettingsIni::keepsWholeName(c.record, c.whole), c.kept);
  }
}

// FakeFileStore keeps files in a map by name and can be told to fail one step with an errno. at
// fixes the time that names a kept-aside copy.
struct SettingsIniFileTest : ::testing::Test {
  FakeFileStore files;
  const LocalTime at{2024, 3, 5, 14, 3, 7, 0, 2};
};

// Loading a missing file returns ok and not damaged, gives the default Values, and creates no
// file.
TEST_F(SettingsIniFileTest, AMissingFileGivesTheDefaultsAndIsNoError) {
  const SettingsIni::LoadResult loaded = SettingsIni::load(files);
  EXPECT_TRUE(loaded.result.ok);
  EXPECT_FALSE(loaded.damaged);
  EXPECT_EQ(loaded.values, Values{});
  EXPECT_TRUE(files.files.empty()) << "nothing is written before the close";
}

TEST_F(SettingsIniFileTest, ASoundFileIsRead) {
  files.files["Quorvane.ini"] = "[General]\nversion=1\n[Port]\nname=/tmp/ttyDemo\n";
  const SettingsIni::LoadResult loaded = SettingsIni::load(files);
  EXPECT_TRUE(loaded.result.ok);
  EXPECT_FALSE(loaded.damaged);
  EXPECT_EQ(loaded.values.text(SettingsIni::kPortName), "/tmp/ttyDemo");
}

TEST_F(SettingsIniFileTest, ADamagedOrUnreadableFileIsReportedAndGivesTheDefaults) {
  const struct {
    const char* what;
    std::string content;
    bool readFails;
    const char* error;
  } cases[] = {
      {"not an INI file", "garbage", false, "Quorvane.ini: line 1 is not a setting"},
      {"a newer version", "[General]\nversion=3\n[Port]\nname=x\n", false,
       "Quorvane.ini: version 3, this program reads 1"},
      {"larger than any settings", "[General]\nversion=1\n;" + std::string(64 * 1024, 'x') + "\n", false,
       "Quorvane.ini: larger than 64 KiB"},
      {"unreadable", "[General]\nversion=1\n", true, "Quorvane.ini: Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files.clearFailures();
    files.files = {{"Quorvane.ini", c.content}};
    // The failures are cleared on every pass, so a failure set for one case does not reach
    // another. The message then carries that errno's system text.
    if (c.readFails) files.fail(FakeFileStore::Step::Read, EIO);
    const SettingsIni::LoadResult loaded = SettingsIni::load(files);
    EXPECT_TRUE(loaded.damaged);
    EXPECT_EQ(loaded.result.error, c.error);
    EXPECT_EQ(loaded.values, Values{});
    // load never rewrites or renames the file; keeping the damaged file aside happens only in
    // save.
    EXPECT_EQ(files.files["Quorvane.ini"], c.content) << "left alone until the save";
  }
}

// save first renames the damaged content to the name with the .damaged- suffix built from at, and
// then writes the sound file.
TEST_F(SettingsIniFileTest, ADamagedFileIsKeptAsideBeforeTheSaveWritesASoundOne) {
  files.files["Quorvane.ini"] = "garbage";
  Values values;
  values.set(SettingsIni::kPortName, "/tmp/ttyDemo");
  ASSERT_TRUE(SettingsIni::save(files, values, "Quorvane.ini", at).ok);
  EXPECT_EQ(files.files["Quorvane.ini.damaged-20240305-140307"], "garbage");
  EXPECT_EQ(files.files["Quorvane.ini"], "[General]\nversion=1\n\n[Port]\nname=/tmp/ttyDemo\n");
}

// When the rename fails with EACCES, save returns that error and writes nothing, so the damaged
// content stays where it was.
TEST_F(SettingsIniFileTest, WhenTheDamagedFileCannotBeKeptNothingIsWrittenOverIt) {
  files.files["Quorvane.ini"] = "garbage";
  files.fail(FakeFileStore::Step::Rename, EACCES);
  EXPECT_EQ(SettingsIni::save(files, Values{}, "Quorvane.ini", at).error, "Quorvane.ini: Permission denied");
  EXPECT_EQ(files.files["Quorvane.ini"], "garbage");
}

TEST_F(SettingsIniFileTest, AFailedSaveLeavesTheOldFileWhole) {
  const std::string old = "[General]\nversion=1\n[Port]\nname=USB0\n";
  files.files["Quorvane.ini"] = old;
  files.fail(FakeFileStore::Step::Write, ENOSPC);
  // Called without a name or a time, save still targets Quorvane.ini. A write failure with ENOSPC
  // is returned with the system text, and the old content stays whole.
  EXPECT_EQ(SettingsIni::save(files, Values{}).error, "Quorvane.ini: No space left on device");
  EXPECT_EQ(files.files["Quorvane.ini"], old);
}

}  // namespace
