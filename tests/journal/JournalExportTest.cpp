// A journal spelt out again: packets cut anew by the separation time and
// the buffer's bounds, sent lines and notices where they happened, the text
// the log window shows and the CSV rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/JournalExport.h"

namespace {

using journal::EventKind;

// Event times are in microseconds, as the CSV case shows with 1500 written as .001500 seconds; kMs
// turns milliseconds into them.
constexpr long long kMs = 1000;

// Runs the events through one JournalExporter in order and gathers all it writes into a string:
// start gets the header first, each event is handed over as a view of its fields, and finish comes
// last, which the cases rely on to see the packet still held at the end.
std::string exported(const std::vector<journal::Event>& events, const ExportLook& look,
                     const journal::Header& header = {}) {
  std::string out;
  JournalExporter exporter(look, [&out](std::string_view text) { out += text; });
  exporter.start(header);
  for (const journal::Event& e : events) exporter.take({e.kind, e.timeUs, e.bytes, e.text});
  exporter.finish();
  return out;
}

// A read carries bytes and no text; tx gives a sent line the same string as both bytes and text.
journal::Event rx(long long timeUs, std::string bytes) {
  return {EventKind::Received, timeUs, std::move(bytes), {}};
}
journal::Event tx(long long timeUs, std::string text) {
  return {EventKind::Sent, timeUs, text, text};
}

TEST(JournalExport, PacketsAreCutAgainWithTheLookChosenNow) {
  // In the first case CD arrives 5 ms after AB, inside the 10 ms separation, so one line ABCD;
  // with 2 ms the quiet cuts them. In the stamp case 3723004 ms is 1 h 2 min 3 s 4 ms, so the sent
  // line reads 01:02:03:004, while the reply read at 3723010 ms is stamped when its 20 ms of quiet
  // ran out, 01:02:03:030.
  const struct {
    const char* what;
    std::vector<journal::Event> events;
    ExportLook look;
    std::string text;
  } cases[] = {
      {"reads closer than the separation time make one packet",
       {rx(0, "AB"), rx(5 * kMs, "CD")},
       {OutputMode::Ascii, false, 10, {}},
       "ABCD\n"},
      {"a quiet line longer than it cuts them",
       {rx(0, "AB"), rx(5 * kMs, "CD")},
       {OutputMode::Ascii, false, 2, {}},
       "AB\nCD\n"},
      {"with no separation time every read that the line paused after is a packet",
       {rx(0, "AB"), rx(1, "CD")},
       {OutputMode::Ascii, false, 0, {}},
       "AB\nCD\n"},
      {"in HEX the same bytes as pairs",
       {rx(0, std::string("\x01\xFF", 2)), rx(50 * kMs, "\r")},
       {OutputMode::Hex, false, 10, {}},
       "01 FF\n0D\n"},
      {"a line sent while an answer is held comes first, as on the line",
       {rx(0, "O"), tx(1 * kMs, "AT"), rx(2 * kMs, "K\r\n")},
       {OutputMode::Ascii, false, 10, {}},
       "AT\nOK\n"},
      {"stamps: a sent line at its time, a packet when the quiet ran out",
       {tx(3723004 * kMs, "AT"), rx(3723010 * kMs, "OK")},
       {OutputMode::Ascii, true, 20, {}},
       " [ 01:02:03:004 > ] AT\n [ 01:02:03:030 < ] OK\n"},
      {"notices as they stand; a file's bytes sent as one transfer make no entry",
       {{EventKind::Notice, 0, {}, "Не отправлено"}, {EventKind::Sent, 1, "raw", {}}, rx(2, "X")},
       {OutputMode::Ascii, false, 0, {}},
       "Не отправлено\nX\n"},
      {"the filter hides what it does not match",
       {rx(0, "OK\r"), rx(50 * kMs, "ERROR\r")},
       {OutputMode::Ascii, false, 10, "ERR"},
       "ERROR\n"},
      {"a packet of line feeds alone shows nothing",
       {rx(0, "\n\n"), rx(50 * kMs, "A")},
       {OutputMode::Ascii, false, 10, {}},
       "A\n"},
      {"a transfer's bytes are no entry; what was held when it began is a packet",
       {rx(0, "AB"),
        {EventKind::TransferReceived, 1, "C", {}},
        {EventKind::TransferSent, 2, "\x06", {}},
        rx(3, "DE")},
       {OutputMode::Ascii, false, 1000, {}},
       "AB\nDE\n"},
      {"the port's closing ends what it held",
       {rx(0, "AB"), {EventKind::Closed, 1, {}, {}}, {EventKind::Opened, 2, "USB0", {}}, rx(3, "CD")},
       {OutputMode::Ascii, false, 1000, {}},
       "AB\nCD\n"},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE names the failing case, since all cases share one EXPECT.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(exported(c.events, c.look), c.text);
  }
}

// The live buffer holds 2048 bytes and hands over once more than 1500 are
// held, whatever the separation time: long reads are cut the same way.
TEST(JournalExport, LongReadsAreCutWhereTheLiveBufferWouldHaveCutThem) {
  // The 1000-byte read stays held; the next fills the 2048-byte buffer with 1048 more, so 1000 a
  // and 1048 b form one packet and the 1952 b left over the next, though the 100 ms separation
  // never ran out.
  const std::string text = exported({rx(0, std::string(1000, 'a')), rx(1, std::string(3000, 'b'))},
                                    {OutputMode::Ascii, false, 100, {}});
  EXPECT_EQ(text, std::string(1000, 'a') + std::string(1048, 'b') + "\n" + std::string(1952, 'b') + "\n");
}

TEST(JournalExport, CsvRowsCarryTheDateTheDirectionTheBytesAndTheQuotedText) {
  // Started on 2026-12-13 at 09:00:00 local time, which the week clock
  // (from Monday 00:00) read as Sunday 09:00.
  const long long startLocal = 1797152400LL * 1000000;
  // Six days and nine hours past Monday 00:00, in microseconds, matching the local start.
  const long long startWeek = (6 * 24 + 9) * 3600LL * 1000000;
  const journal::Header header{journal::kVersion, startLocal, startWeek};
  // The look's last field asks for CSV; the last read at 15 h on the week clock is below
  // startWeek, so it falls in the following week and is dated the next day.
  const std::string csv = exported({tx(startWeek + 1500, "say \"hi\""),
                                    {EventKind::Notice, startWeek + 2000, {}, "DTR=1"},
                                    rx(startWeek + 10 * kMs, "A\r\nB"),
                                    // Monday: the week clock starts again from 0.
                                    rx(15 * 3600LL * 1000000, "C")},
                                   {OutputMode::Ascii, true, 0, {}, true}, header);
  // Bytes are written as hex pairs and a notice has none; text is quoted with inner quotes
  // doubled, and the received CR LF shows as one line end.
  EXPECT_EQ(csv,
            "time,direction,bytes,text\n"
            "2026-12-13 09:00:00.001500,sent,73 61 79 20 22 68 69 22,\"say \"\"hi\"\"\"\n"
            "2026-12-13 09:00:00.002000,notice,,\"DTR=1\"\n"
            "2026-12-13 09:00:00.010001,received,41 0D 0A 42,\"A\nB\"\n"
            "2026-12-14 15:00:00.000001,received,43,\"C\"\n");
}

}  // namespace
