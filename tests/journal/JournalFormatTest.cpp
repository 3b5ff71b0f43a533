/*
 * Checks the journal file format end to end: a file is built from encodeHeader plus appendRecord,
 * then read back whole with readJournal or in pieces through JournalDecoder, and the events,
 * status and byte counts must match what was written. Torn, damaged and foreign files are checked
 * for what the reader keeps and what it skips. The CRC-32 helper is checked against its standard
 * check value and a bit-at-a-time reference, and filesToRemove against which journal files
 * retention deletes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/Crc32.h"
#include "journal/JournalFormat.h"
#include "journal/JournalReader.h"
#include "journal/JournalRetention.h"

namespace {

using journal::Event;
using journal::EventKind;
using journal::ReadSummary;
using Status = journal::ReadSummary::Status;

// Version, start in local time and start on the week clock, shared unchanged by every file built
// here.
const journal::Header kHeader{journal::kVersion, 1'765'611'300'123'456, 540'900'123'456};

// Header then one record per event, none torn, so a reader should report zero skipped bytes.
std::string fileOf(const std::vector<Event>& events) {
  std::string out = journal::encodeHeader(kHeader);
  for (const Event& e : events) journal::appendRecord(out, e);
  return out;
}

// Every kind, empty and binary payloads, the week clock's ends.
const std::vector<Event> kEvents = {
    {EventKind::Opened, 0, "/dev/pts/3", "baud=9600 bits=8 stop=1 parity=none flow=none"},
    {EventKind::Received, 1, std::string("\x00\xFF\r\n\x1A", 5), ""},
    {EventKind::Sent, 604'799'999'999, "AT\r", "AT$0D"},
    {EventKind::Received, 2, std::string(70'000, '\x55'), ""},
    {EventKind::Notice, 3, "", " [ 10:00:00:000 * ] DTR=1"},
    {EventKind::ViewPaused, 4, "", ""},
    {EventKind::ViewResumed, 5, "", ""},
    {EventKind::Lost, 6, "", ""},
    {EventKind::Sent, 7, "", "[BREAK]"},
    {EventKind::Closed, 8, "", ""},
};

TEST(Crc32, TheCommonCheckValueAndItsContinuation) {
  // 0xCBF43926 is the standard CRC-32 check value for the nine digits; empty input gives 0, and
  // passing an earlier result as the second argument continues it, so 1234 then 56789 equals the
  // whole.
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32(""), 0u);
  EXPECT_EQ(crc32("56789", crc32("1234")), 0xCBF43926u);
}

// Eight bytes a step must give what one bit at a time gives, whatever the
// length, the start and the split of the bytes.
TEST(Crc32, AgreesWithTheBitAtATimeDefinition) {
  // Reference CRC-32 with reflected polynomial 0xEDB88320, the register started at all ones and
  // inverted at the end, one bit per step.
  auto bitwise = [](std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
      c ^= static_cast<unsigned char>(ch);
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
  };
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes += static_cast<char>(i * 37 + 11);
  // Starts 0 to 8 put the piece at every offset against an eight-byte step, and every size from 0
  // to the end of the buffer is tried.
  for (std::size_t start = 0; start < 9; ++start)
    for (std::size_t size = 0; start + size <= bytes.size(); ++size) {
      const std::string_view piece = std::string_view(bytes).substr(start, size);
      ASSERT_EQ(crc32(piece), bitwise(piece)) << start << " " << size;
      // Splitting at a third of the size and continuing from the first part's CRC must give the
      // same value as one pass.
      ASSERT_EQ(crc32(piece.substr(size / 3), crc32(piece.substr(0, size / 3))), bitwise(piece));
    }
}

TEST(JournalFormat, EveryEventComesBackAsWritten) {
  // n runs from 0, a header with no records, up to all events, so every prefix must round-trip.
  for (size_t n = 0; n <= kEvents.size(); ++n) {
    const std::vector<Event> written(kEvents.begin(), kEvents.begin() + static_cast<long>(n));
    const std::string file = fileOf(written);
    const journal::JournalRead read = journal::readJournal(file);
    ASSERT_EQ(read.summary.status, Status::Read) << n;
    EXPECT_EQ(read.summary.header, kHeader);
    EXPECT_EQ(read.events, written) << n;
    EXPECT_EQ(read.summary.wholeBytes, file.size());
    EXPECT_EQ(read.summary.skippedBytes, 0u);
  }
}

TEST(JournalFormat, PiecesOfAnySizeReadAsTheWhole) {
  const std::string file = fileOf(kEvents);
  // A 1-byte piece splits every field across calls; even at 4096 the 70000-byte read spans many
  // pieces.
  for (size_t piece : {1u, 7u, 32u, 4096u}) {
    std::vector<Event> got;
    journal::JournalDecoder decoder([&got](const journal::EventView& e) {
      got.push_back({e.kind, e.timeUs, std::string(e.bytes), std::string(e.text)});
    });
    for (size_t at = 0; at < file.size(); at += piece) decoder.feed(std::string_view(file).substr(at, piece));
    EXPECT_EQ(got, kEvents) << piece;
    EXPECT_EQ(decoder.finish().wholeBytes, file.size()) << piece;
  }
}

// A crash may cut the last record anywhere: the reader gives exactly the
// whole records before it and counts the rest as skipped.
TEST(JournalFormat, ATornLastRecordIsSkippedWhereverItIsCut) {
  const std::vector<Event> before(kEvents.begin(), kEvents.begin() + 3);
  const std::string whole = fileOf(before);
  std::string file = whole;
  // The torn record follows the three whole ones; a cut anywhere inside it must leave the status
  // as Read.
  journal::appendRecord(file, EventKind::Received, 9, "the last read, cut short", "");
  // Every cut from the end of the whole records to one byte short of the full file; all bytes past
  // whole.size() count as skipped.
  for (size_t cut = whole.size(); cut < file.size(); ++cut) {
    const journal::JournalRead read = journal::readJournal(std::string_view(file).substr(0, cut));
    ASSERT_EQ(read.summary.status, Status::Read) << cut;
    EXPECT_EQ(read.events, before) << cut;
    EXPECT_EQ(read.summary.wholeBytes, whole.size()) << cut;
    EXPECT_EQ(read.summary.skippedBytes, cut - whole.size()) << cut;
  }
}

// One byte changed in a record, whichever: that record and all after it are
// left out, never read as something else.
TEST(JournalFormat, ADamagedRecordEndsTheReadAtTheRecordBefore) {
  const std::vector<Event> before(kEvents.begin(), kEvents.begin() + 2);
  const std::string whole = fileOf(before);
  std::string file = whole;
  journal::appendRecord(file, EventKind::Sent, 10, "AT+CSQ\r", "AT+CSQ");
  journal::appendRecord(file, EventKind::Received, 11, "+CSQ: 20,99\r\n", "");
  // The last record holds the 13 bytes of +CSQ: 20,99 with CR LF and no text, so this is where it
  // starts; the loop flips a bit in each byte of the AT+CSQ record only.
  const size_t secondStart = file.size() - (journal::kRecordHeadSize + journal::kBodyFixedSize + 13);
  for (size_t at = whole.size(); at < secondStart; ++at) {
    std::string damaged = file;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
    const journal::JournalRead read = journal::readJournal(damaged);
    // Even the intact record after the damaged one is left out, so reading stops at the damaged
    // record.
    EXPECT_EQ(read.events, before) << at;
    EXPECT_EQ(read.summary.wholeBytes, whole.size()) << at;
  }
}

TEST(JournalFormat, AFileThatIsNotAJournalOfOursGivesNothing) {
  const std::string sound = fileOf(kEvents);
  std::string newer = journal::encodeHeader({journal::kVersion + 1, 0, 0});
  journal::appendRecord(newer, EventKind::Received, 1, "x");
  std::string damagedHeader = sound;
  // One flipped bit inside the header is enough to make the whole file NotAJournal.
  damagedHeader[15] ^= 0x40;
  const struct {
    const char* what;
    std::string bytes;
    Status status;
  } cases[] = {
      {"empty", "", Status::NotAJournal},
      {"header cut short", sound.substr(0, journal::kHeaderSize - 1), Status::NotAJournal},
      {"another magic", "LOG_2024" + sound.substr(8), Status::NotAJournal},
      {"header damaged", damagedHeader, Status::NotAJournal},
      {"newer version", newer, Status::NewerVersion},
  };
  for (const auto& c : cases) {
    const journal::JournalRead read = journal::readJournal(c.bytes);
    EXPECT_EQ(read.summary.status, c.status) << c.what;
    EXPECT_TRUE(read.events.empty()) << c.what;
  }
}

TEST(JournalFormat, ARecordPastTheLongestBodyIsNoRecord) {
  std::string file = journal::encodeHeader(kHeader);
  // A length field too large for any body, then 64 bytes: with a sound header the status stays
  // Read and all 68 bytes after it are skipped.
  file.append("\xFF\xFF\xFF\x7F", 4);
  file.append(64, 'x');
  const journal::JournalRead read = journal::readJournal(file);
  EXPECT_EQ(read.summary.status, Status::Read);
  EXPECT_TRUE(read.events.empty());
  EXPECT_EQ(read.summary.skippedBytes, 68u);
}

TEST(JournalRetention, TheOldestGoUntilTheRestFitNeverTheCurrentOne) {
  // Journal sizes total 300 + 100 + 200 = 600 and are listed out of date order; notes.txt,
  // whatever its size, is neither counted nor removed.
  const std::vector<FolderFile> folder = {
      {"20261213-090000-000000.qvj", 300},
      {"20261211-090000-000000.qvj", 100},
      {"20261212-090000-000000.qvj", 200},
      {"notes.txt", 5000},
  };
  const struct {
    const char* what;
    std::string current;
    std::uint64_t bound;
    std::vector<std::string> removed;
  } cases[] = {
      {"within the bound", "20261213-090000-000000.qvj", 600, {}},
      {"one too many", "20261213-090000-000000.qvj", 599, {"20261211-090000-000000.qvj"}},
      {"the current alone is past it",
       "20261213-090000-000000.qvj",
       10,
       {"20261211-090000-000000.qvj", "20261212-090000-000000.qvj"}},
      {"the oldest is being written", "20261211-090000-000000.qvj", 400, {"20261212-090000-000000.qvj"}},
      {"nothing being written", "", 300, {"20261211-090000-000000.qvj", "20261212-090000-000000.qvj"}},
  };
  // Traced: with bound 599, dropping the oldest (100) leaves 500; with bound 10, all but the
  // current go though its 300 still exceeds the bound; when the oldest is current, removing the
  // 200 one leaves 400; with no current file, removing 100 and 200 leaves 300.
  for (const auto& c : cases)
    EXPECT_EQ(journal::filesToRemove(folder, c.current, c.bound), c.removed) << c.what;
}

}  // namespace
