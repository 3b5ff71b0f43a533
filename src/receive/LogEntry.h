#pragma once
// LogEntry: the text of log entries, shared by the send echo and received
// packets, and the filter test. logEntry() spells a traffic record the way
// the log window and the log file show it.
//
// A received packet renders as text in ASCII mode (CR becomes CR LF, LF is
// dropped, 00 becomes "<NULL>", other bytes stay) or as two hex digits per
// byte separated by spaces in HEX mode. With time stamps on, a sent entry starts " [ hh:mm:ss:zzz > ] "
// and a received one " [ hh:mm:ss:zzz < ] " (20 characters). The final
// character of a received entry is removed only when it is a line-break
// character: a packet cut in the middle of a line keeps all its data.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "receive/OutputMode.h"
#include "receive/TrafficRecord.h"
#include "records/LineText.h"

// "hh:mm:ss:zzz"
std::string formatLogTime(const LocalTime& t);

// " [ " + time + " > ] " + echo, or the echo alone without a time.
std::string sentEntry(std::string_view echo, const std::optional<LocalTime>& time);

// The mark of an action the send path took on the line (DTR, RTS, a
// break), always with the time it acted: " [ hh:mm:ss:zzz * ] " + text.
std::string lineActionEntry(std::string_view text, const LocalTime& time);

// The body of a received packet; empty when nothing is to be logged (an
// ASCII packet made only of LF bytes).
std::string renderPacket(std::string_view bytes, OutputMode mode);
// The same body added to the end of `out`.
void appendRenderedPacket(std::string& out, std::string_view bytes, OutputMode mode);
// The packet renders to nothing: it makes no entry, and nothing answers it.
bool rendersNothing(std::string_view bytes, OutputMode mode);

// The entry for a non-empty body: stamp, then a final line-break character
// removed.
std::string receivedEntry(std::string_view body, const std::optional<LocalTime>& time);

// A notice of the program's own (its Windows-1251 text) as the log's text
// in `encoding`; `storage` holds it when it had to be converted.
std::string_view noticeText(std::string_view notice, LineEncoding encoding, std::string& storage);

// The filter passes when it is empty or occurs in the entry exactly.
bool passesFilter(std::string_view entry, std::string_view filter);

// How an entry reads in the log window (the log file gets the entry as is):
// CR LF, a lone CR and a lone LF each start a new line, line breaks at the
// end of the entry are not shown as an empty line, 00 shows as "<NULL>", and
// other control characters show as their hex code in angle brackets ("<1B>").
// Lines are separated by '\n'.
std::string displayText(std::string_view entry);
// The same text added to the end of `out`.
void appendDisplayText(std::string& out, std::string_view entry);

// How a log spells the traffic: the output mode, whether entries carry the
// time, whether that time is the time since the entry before, the filter
// an entry must pass (in the line's encoding), and the line's text
// encoding. In UTF-8 every entry is well-formed UTF-8: a received packet in
// ASCII is read by a Utf8Decoder, a sent line's text is checked the same
// way; in Windows-1251 the bytes are the text, as ever.
struct LogLook {
  OutputMode mode = OutputMode::Ascii;
  bool stamps = false;
  std::string_view filter;
  bool sincePrevious = false;
  LineEncoding encoding = LineEncoding::Cp1251;
};

// What a log remembers to stamp an entry with the time since the one
// before: the time of the last entry it showed.
struct StampsSince {
  static constexpr long long kNone = -1;
  long long previousUs = kNone;
};

// The entry for a record that ends a packet, written into `entry` (its
// storage is reused); false when the record makes none: it ends no packet,
// the packet renders to nothing, or the filter hides the entry. A sent
// line shows its text, a received packet its rendered bytes; the time
// stamp is the record's time, or with sincePrevious and `since` given, the
// time since the last entry shown, " [ +0000.012345 > ] " (seconds and
// microseconds, as wide as the time of day; the first entry is +0), and an
// entry shown moves `since` on. In UTF-8 and ASCII, `decoder` (the view's
// own, kept from packet to packet) holds a character cut by the end of a
// packet for the next one, whether or not the filter shows the entry;
// without one, the cut character is U+FFFD.
bool logEntry(const TrafficRecord& record, const LogLook& look, std::string& entry,
              StampsSince* since = nullptr, linetext::Utf8Decoder* decoder = nullptr);
