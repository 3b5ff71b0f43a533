/*
 * Checks how traffic becomes log text. formatLogTime gives a fixed-width time of day. sentEntry
 * and receivedEntry put a " [ time > ] " or " [ time < ] " stamp in front when a time is given.
 * renderPacket turns received bytes into a body in Hex or Ascii mode. logEntry combines a
 * TrafficRecord with a LogLook (mode, stamp on or off, filter, and optionally time since the
 * previous entry) to fill an entry string, and returns whether one was made. passesFilter,
 * rendersNothing and displayText are checked on the same strings, and kAt anchors most of the
 * expected stamps.
 */
#include <gtest/gtest.h>

#include <string>

#include "receive/LogEntry.h"
#include "receive/WeekClock.h"

namespace {

using namespace std::string_literals;

// Only the hour, minute, second and millisecond fields reach the stamp, so this time formats as
// "14:03:07:125".
const LocalTime kAt{2024, 3, 5, 14, 3, 7, 125, 2};
// The received stamp is always 20 characters: 3 for " [ ", 12 for the time, and 5 for " < ] ".
const std::string kRxStamp = " [ 14:03:07:125 < ] ";

TEST(LogEntry, TimeHasTwoDigitFieldsAndThreeDigitMilliseconds) {
  EXPECT_EQ(formatLogTime(kAt), "14:03:07:125");
  // Every field is zero-padded to its width, so 5 ms prints as "005" and hour 0 prints as "00".
  EXPECT_EQ(formatLogTime({2024, 1, 1, 0, 0, 0, 5, 1}), "00:00:00:005");
  EXPECT_EQ(formatLogTime({2024, 1, 1, 23, 59, 59, 999, 1}), "23:59:59:999");
}

TEST(LogEntry, SentEntryCarriesTheOutgoingArrow) {
  EXPECT_EQ(sentEntry("AT\r\n", kAt), " [ 14:03:07:125 > ] AT\r\n");
  // With no time the text passes through unchanged. The size check below pins the stamp width that
  // the received cases rely on.
  EXPECT_EQ(sentEntry("AT\r\n", std::nullopt), "AT\r\n");
  EXPECT_EQ(kRxStamp.size(), 20u);
}

// body is what renderPacket returns. entry is receivedEntry of that body without a stamp. The
// stamped form is checked as kRxStamp plus entry.
struct RenderCase {
  const char* name;
  std::string bytes;
  OutputMode mode;
  std::string body;
  std::string entry;  // without a time stamp
};

class RenderPacket : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderPacket, BodyAndEntry) {
  const RenderCase& c = GetParam();
  const std::string body = renderPacket(c.bytes, c.mode);
  EXPECT_EQ(body, c.body);
  // An empty body makes no entry at all, so the entry checks are skipped, as for "\n\n" in Ascii.
  if (body.empty()) return;
  EXPECT_EQ(receivedEntry(body, std::nullopt), c.entry);
  EXPECT_EQ(receivedEntry(body, kAt), kRxStamp + c.entry);
}

// Hex prints each byte as two uppercase digits separated by single spaces, line-end bytes
// included. Ascii keeps "\r\n", turns a lone "\r" into "\r\n", drops a lone "\n", marks NUL as
// "<NULL>" and keeps high bytes. The entry then loses only the body's final "\n". For example,
// "A\rB\r\n" renders to "A\r\nB\r\n" and gives the entry "A\r\nB\r".
INSTANTIATE_TEST_SUITE_P(
    Packets, RenderPacket,
    ::testing::Values(
        RenderCase{"HexBytesSeparatedBySpaces", "\x01\x02\xFF", OutputMode::Hex, "01 02 FF", "01 02 FF"},
        RenderCase{"HexLineEndsAreBytes", "\x0D\x0A\x00"s, OutputMode::Hex, "0D 0A 00", "0D 0A 00"},
        RenderCase{"AsciiCrLfEndsWithCr", "OK\r\n", OutputMode::Ascii, "OK\r\n", "OK\r"},
        RenderCase{"AsciiLoneCrIsALineBreak", "A\rB\r\n", OutputMode::Ascii, "A\r\nB\r\n", "A\r\nB\r"},
        RenderCase{"AsciiLoneLfIsDropped", "A\nB\r\n", OutputMode::Ascii, "AB\r\n", "AB\r"},
        RenderCase{"AsciiNulIsMarked",
                   "\x00"
                   "A\r"s,
                   OutputMode::Ascii, "<NULL>A\r\n", "<NULL>A\r"},
        RenderCase{"AsciiOnlyLfRendersNothing", "\n\n", OutputMode::Ascii, "", ""},
        // A packet cut in the middle of a line keeps its last data character,
        // a trailing space or a closing "<NULL>" included.
        RenderCase{"AsciiCutMidLineKeepsData", "tempera", OutputMode::Ascii, "tempera", "tempera"},
        RenderCase{"AsciiTrailingSpaceIsData", "OK ", OutputMode::Ascii, "OK ", "OK "},
        RenderCase{"AsciiTrailingNulIsData", "A\x00"s, OutputMode::Ascii, "A<NULL>", "A<NULL>"},
        RenderCase{"AsciiHighBytesStay", "\xCF\xF0\xE8", OutputMode::Ascii, "\xCF\xF0\xE8", "\xCF\xF0\xE8"},
        RenderCase{"AsciiBareCrGivesAnEmptyLine", "\r", OutputMode::Ascii, "\r\n", "\r"}),
    [](const ::testing::TestParamInfo<RenderCase>& info) { return info.param.name; });

// The entry of a packet end is the rendered packet's entry, and only a
// packet that renders to something makes one.
TEST_P(RenderPacket, LogEntryOfThePacketEnd) {
  const RenderCase& c = GetParam();
  // The string is pre-filled so that the equality check below proves logEntry replaces the
  // contents rather than appending to them.
  std::string entry = "left from the previous entry";
  const TrafficRecord end = TrafficRecord::packetEnded(c.bytes, WeekClockUs(kAt), true);
  // logEntry must report an entry exactly when the body is non-empty, and rendersNothing must
  // agree with renderPacket on that.
  EXPECT_EQ(logEntry(end, {c.mode, false, ""}, entry), !c.body.empty());
  EXPECT_EQ(rendersNothing(c.bytes, c.mode), c.body.empty());
  if (c.body.empty()) return;
  EXPECT_EQ(entry, c.entry);
  // The second LogLook field turns the stamp on. WeekClockUs(kAt) maps back to 14:03:07:125, so
  // the entry gains exactly kRxStamp.
  ASSERT_TRUE(logEntry(end, {c.mode, true, ""}, entry));
  EXPECT_EQ(entry, kRxStamp + c.entry);
}

TEST(LogEntry, EmptyPacketRendersNothingInEitherMode) {
  EXPECT_EQ(renderPacket("", OutputMode::Ascii), "");
  EXPECT_EQ(renderPacket("", OutputMode::Hex), "");
}

TEST(LogEntry, FilterIsAnExactCaseSensitiveSubstring) {
  // The filter is matched against the whole entry, stamp included. The received entry ends in
  // "OK\r" because the final "\n" is dropped, which is why "OK\r" matches and "OK\r\n" does not.
  const std::string received = receivedEntry("OK\r\n", kAt);
  const std::string sent = sentEntry("AT", kAt);
  struct Case {
    const std::string& entry;
    const char* filter;
    bool passes;
  } cases[] = {
      {received, "", true},     {received, " < ] ", true},   {sent, " < ] ", false},
      {sent, " > ] ", true},    {received, "OK", true},      {received, "ok", false},
      {received, "OK\r", true}, {received, "OK\r\n", false}, {sent, "14:03", true},
  };
  // An empty filter passes every entry. The filter is printed on failure so the failing case can
  // be identified.
  for (const Case& c : cases) EXPECT_EQ(passesFilter(c.entry, c.filter), c.passes) << "[" << c.filter << "]";
}

TEST(LogEntry, RecordsSpeltForTheLog) {
  const long long at = WeekClockUs(kAt);
  struct Case {
    const char* name;
    TrafficRecord record;
    LogLook look;
    bool made;
    std::string entry;
  } cases[] = {
      {"a read inside a packet makes none", TrafficRecord::read("OK\r\n", at), {}, false, ""},
      {"a sent line shows its text, not its bytes",
       TrafficRecord::sent("\x01\x02\x0D", "01 02 0d", at),
       {OutputMode::Hex, false, ""},
       true,
       "01 02 0d"},
      {"a stamped sent line",
       TrafficRecord::sent("AT\r\n", "AT\r\n", at),
       {OutputMode::Ascii, true, ""},
       true,
       " [ 14:03:07:125 > ] AT\r\n"},
      {"a sent line keeps its closing line break", TrafficRecord::sent("\r", "\r", at), {}, true, "\r"},
      {"a received packet in HEX",
       TrafficRecord::packetEnded("OK\r\n", at, false),
       {OutputMode::Hex, true, ""},
       true,
       kRxStamp + "4F 4B 0D 0A"},
      {"the filter sees the stamp",
       TrafficRecord::packetEnded("OK", at, true),
       {OutputMode::Ascii, true, " < ] "},
       true,
       kRxStamp + "OK"},
      {"the filter hides a received packet",
       TrafficRecord::packetEnded("OK", at, true),
       {OutputMode::Ascii, true, " > ] "},
       false,
       ""},
      {"the filter hides a sent line",
       TrafficRecord::sent("AT", "AT", at),
       {OutputMode::Ascii, false, "OK"},
       false,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string entry = "left from the previous entry";
    // A read inside a packet makes no entry. A sent record shows its text argument, not its bytes,
    // even in Hex mode, and it keeps its line break. A filter that matches nothing hides the
    // record and the call returns false.
    EXPECT_EQ(logEntry(c.record, c.look, entry), c.made);
    if (c.made) {
      EXPECT_EQ(entry, c.entry);
    }
  }
}

// Stamped with the time since the entry shown before: the first entry is
// +0, an entry the filter hides moves nothing on, and the week clock's
// return to Monday is a step forward.
TEST(LogEntry, StampsSinceTheEntryBefore) {
  const long long at = WeekClockUs(kAt);
  // This is one week in microseconds, where the week clock returns to zero.
  const long long week = 7LL * 24 * 3600 * 1000000;
  // The fourth field asks for stamps counted since the previous shown entry. sinceFiltered keeps
  // only entries containing "O", so the "ERR" step is hidden.
  const LogLook since{OutputMode::Ascii, true, "", true};
  const LogLook sinceFiltered{OutputMode::Ascii, true, "O", true};
  struct Step {
    TrafficRecord record;
    LogLook look;
    bool made;
    std::string entry;
  } steps[] = {
      {TrafficRecord::sent("AT\r", "AT\r", at), since, true, " [ +0000.000000 > ] AT\r"},
      {TrafficRecord::packetEnded("OK\r\n", at + 12345, false), since, true, " [ +0000.012345 < ] OK\r"},
      {TrafficRecord::packetEnded("ERR", at + 500000, true), sinceFiltered, false, ""},
      {TrafficRecord::packetEnded("OK", at + 2012345, true), since, true, " [ +0002.000000 < ] OK"},
      {TrafficRecord::packetEnded("OK", week - 1000, true), since, true, " [ +"},
      {TrafficRecord::packetEnded("OK", 1000, true), since, true, " [ +0000.002000 < ] OK"},
  };
  // previous remembers the time of the last entry shown. Trace: at+12345 gives +0000.012345. The
  // hidden step at+500000 leaves previous unchanged, so at+2012345 gives +0002.000000. From
  // week-1000 to 1000 after the wrap is 2000 us, giving +0000.002000.
  StampsSince previous;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    std::string entry;
    EXPECT_EQ(logEntry(steps[i].record, steps[i].look, entry, &previous), steps[i].made);
    // Only a prefix of the expected length is compared. The step at week-1000 therefore checks
    // just " [ +", because its span from at is not pinned.
    EXPECT_EQ(entry.substr(0, steps[i].entry.size()), steps[i].entry);
  }
  // Without a memory of the entry before, the stamp is the time of day.
  std::string entry;
  // Without the pointer, the since flag falls back to the time-of-day stamp.
  ASSERT_TRUE(logEntry(TrafficRecord::sent("AT", "AT", at), since, entry));
  EXPECT_EQ(entry, " [ 14:03:07:125 > ] AT");
}

TEST(LogEntry, DisplayText) {
  struct Case {
    std::string entry;
    std::string shown;
  } cases[] = {
      {"OK\r", "OK"},
      {"A\r\nB\r", "A\nB"},
      {"A\rB", "A\nB"},
      {"A\nB", "A\nB"},
      {"AT\r\n\r\n", "AT"},
      {"\r", ""},
      {"A\x00"
       "B"s,
       "A<NULL>B"},
      {"\x1B[0m\x01\x7F", "<1B>[0m<01><7F>"},
      {"\t", "<09>"},
      {"01 02 FF", "01 02 FF"},
      {"\xCF\xF0\xE8", "\xCF\xF0\xE8"},
  };
  // displayText drops trailing line breaks and shows "\r\n", a lone "\r" and "\n" each as one
  // "\n". NUL becomes "<NULL>". Other control bytes, tab, ESC and DEL among them, become "<XX>" in
  // uppercase hex, and high bytes stay as they are.
  for (const Case& c : cases) EXPECT_EQ(displayText(c.entry), c.shown);
}

}  // namespace
