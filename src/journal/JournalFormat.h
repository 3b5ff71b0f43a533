#pragma once
// JournalFormat: the bytes of a journal file, the raw traffic of one
// connection kept apart from any view of it, so the log can be spelt again
// later in any look. Toolkit-free; JournalWriter appends, JournalReader reads.
//
// A file is a header, then records, all little-endian:
//   header  "QVJOURNL", u32 version, i64 local wall-clock microseconds since
//           1970-01-01 00:00 at the start, i64 week-clock microseconds at the
//           same moment, u32 CRC-32 of the 28 bytes before it   (32 bytes)
//   record  u32 body length, u32 CRC-32 of the length's 4 bytes and the body,
//           body: u8 kind, i64 week-clock microseconds, u32 length of
//           `bytes`, `bytes`, then `text` up to the body's end
// The week clock is what the live log stamps its entries with; it wraps each
// Monday at midnight, and the header's pair of times ties it to the calendar.
// A crash leaves at most a torn record at the end: its length or checksum
// does not hold, and the reader stops there, never taking it for data.

#include <cstdint>
#include <string>
#include <string_view>

namespace journal {

inline constexpr std::string_view kMagic = "QVJOURNL";
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 32;
// A record's length and checksum.
inline constexpr std::size_t kRecordHeadSize = 8;
// The kind, the time and the length of `bytes`.
inline constexpr std::size_t kBodyFixedSize = 13;
// A body longer than this is no record of ours: a damaged length.
inline constexpr std::uint32_t kLongestBody = 64u << 20;
// The file name's ending; the journal's folder holds nothing else of ours.
inline constexpr std::string_view kFileSuffix = ".qvj";

enum class EventKind : std::uint8_t {
  Sent = 1,               // bytes handed to the port; text: the line as typed
  Received = 2,           // bytes of one read
  Opened = 3,             // the port opened; bytes: its name, text: the line settings
  Closed = 4,             // the user disconnected
  Lost = 5,               // the port dropped out
  Notice = 6,             // the program's own line in the log (a line action, bytes not sent); text
  ViewPaused = 7,         // the log window stopped following the traffic
  ViewResumed = 8,        // and follows it again
  TransferSent = 9,       // bytes a file transfer tool handed to the port
  TransferReceived = 10,  // bytes read for a file transfer tool, not for the log
};

bool knownKind(std::uint8_t kind);

struct Header {
  std::uint32_t version = kVersion;
  std::int64_t startLocalUs = 0;  // local date and time, microseconds since 1970-01-01 00:00
  std::int64_t startWeekUs = 0;   // the week clock at that moment

  bool operator==(const Header&) const = default;
};

struct Event {
  EventKind kind = EventKind::Received;
  std::int64_t timeUs = 0;  // week clock
  std::string bytes;
  std::string text;

  bool operator==(const Event&) const = default;
};

std::string encodeHeader(const Header& header);
// Appends one record to `out`.
void appendRecord(std::string& out, EventKind kind, std::int64_t timeUs, std::string_view bytes,
                  std::string_view text = {});
inline void appendRecord(std::string& out, const Event& e) {
  appendRecord(out, e.kind, e.timeUs, e.bytes, e.text);
}

}  // namespace journal
