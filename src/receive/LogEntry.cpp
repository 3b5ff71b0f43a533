#include "receive/LogEntry.h"

#include "core/HexPairs.h"
#include "receive/WeekClock.h"

#include <cstdio>
#include <cstring>

namespace {

bool isLineBreak(char c) {
  return c == '\r' || c == '\n';
}

// " [ hh:mm:ss:zzz > ] ", 20 characters.
void appendStamp(std::string& out, const LocalTime& t, char direction) {
  char text[32];
  const int n = std::snprintf(text, sizeof text, " [ %02d:%02d:%02d:%03d %c ] ", t.hour, t.minute, t.second,
                              t.millisecond, direction);
  out.append(text, static_cast<std::size_t>(n));
}

// " [ +ssss.uuuuuu > ] ", 20 characters below 10 000 seconds.
void appendSinceStamp(std::string& out, long long us, char direction) {
  char text[48];
  const int n =
      std::snprintf(text, sizeof text, " [ +%04lld.%06lld %c ] ", us / 1000000, us % 1000000, direction);
  out.append(text, static_cast<std::size_t>(n));
}

std::string stamped(const LocalTime& t, char direction) {
  std::string out;
  appendStamp(out, t, direction);
  return out;
}

// A line break closing the entry goes: the log window and the log file end
// every entry with a line break of their own. A packet cut in the middle of
// a line keeps its last character: it is data.
void dropClosingLineBreak(std::string& entry) {
  if (!entry.empty() && isLineBreak(entry.back())) entry.pop_back();
}

void appendHexByte(std::string& out, unsigned char byte) {
  static const char kDigits[] = "0123456789ABCDEF";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

}  // namespace

std::string formatLogTime(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d:%03d", t.hour, t.minute, t.second, t.millisecond);
  return text;
}

std::string sentEntry(std::string_view echo, const std::optional<LocalTime>& time) {
  std::string entry = time ? stamped(*time, '>') : std::string();
  entry += echo;
  return entry;
}

std::string lineActionEntry(std::string_view text, const LocalTime& time) {
  std::string entry = stamped(time, '*');
  entry += text;
  return entry;
}

std::string renderPacket(std::string_view bytes, OutputMode mode) {
  std::string body;
  appendRenderedPacket(body, bytes, mode);
  return body;
}

void appendRenderedPacket(std::string& out, std::string_view bytes, OutputMode mode) {
  if (bytes.empty()) return;
  if (mode == OutputMode::Hex) {
    // Bytes separated by one space. The separator after the last byte is
    // cut off, so nothing has to be taken off the entry afterwards.
    const std::size_t start = out.size();
    out.resize(start + bytes.size() * 3);
    char* to = out.data() + start;
    for (char c : bytes) {
      std::memcpy(to, hexpairs::kTable.text[static_cast<unsigned char>(c)].data(), 3);
      to += 3;
    }
    out.pop_back();
    return;
  }
  out.reserve(out.size() + bytes.size() + bytes.size() / 8);
  const char* const end = bytes.data() + bytes.size();
  for (const char* p = bytes.data(); p < end;) {
    // The bytes up to the next CR, LF or NUL go over as they are, in one piece.
    const char* run = p;
    while (run < end && *run != '\r' && *run != '\n' && *run != '\0') ++run;
    out.append(p, static_cast<std::size_t>(run - p));
    if (run == end) break;
    switch (*run) {
      case '\r':
        // Devices end lines with CR, LF or CR LF; each CR gives exactly one
        // line break in the entry and a LF none, so CR LF is not doubled.
        out += "\r\n";
        break;
      case '\n':
        break;
      default:
        out += "<NULL>";
    }
    p = run + 1;
  }
}

bool rendersNothing(std::string_view bytes, OutputMode mode) {
  if (mode == OutputMode::Hex) return bytes.empty();
  return bytes.find_first_not_of('\n') == std::string_view::npos;
}

std::string receivedEntry(std::string_view body, const std::optional<LocalTime>& time) {
  std::string entry = time ? stamped(*time, '<') : std::string();
  entry += body;
  dropClosingLineBreak(entry);
  return entry;
}

std::string_view noticeText(std::string_view notice, LineEncoding encoding, std::string& storage) {
  if (encoding == LineEncoding::Cp1251) return notice;
  storage = linetext::fromCp1251(notice, encoding);
  return storage;
}

bool passesFilter(std::string_view entry, std::string_view filter) {
  return filter.empty() || entry.find(filter) != std::string_view::npos;
}

std::string displayText(std::string_view entry) {
  std::string text;
  appendDisplayText(text, entry);
  return text;
}

void appendDisplayText(std::string& text, std::string_view entry) {
  const std::size_t start = text.size();
  text.reserve(start + entry.size());
  const auto plain = [](unsigned char c) { return c >= 0x20 && c != 0x7F; };
  for (std::size_t i = 0; i < entry.size(); ++i) {
    // Printable bytes go over in one piece up to the next control character.
    std::size_t run = i;
    while (run < entry.size() && plain(static_cast<unsigned char>(entry[run]))) ++run;
    text.append(entry.data() + i, run - i);
    if (run == entry.size()) break;
    i = run;
    const unsigned char c = static_cast<unsigned char>(entry[i]);
    if (c == '\r') {
      if (i + 1 < entry.size() && entry[i + 1] == '\n') ++i;
      text += '\n';
    } else if (c == '\n') {
      text += '\n';
    } else if (c == 0) {
      text += "<NULL>";
    } else {
      // Shown by code: a raw control character would be invisible or would
      // disturb the text view.
      text += '<';
      appendHexByte(text, c);
      text += '>';
    }
  }
  // The view puts every entry on a line of its own; the entry's closing line
  // breaks would only show as empty lines.
  while (text.size() > start && text.back() == '\n') text.pop_back();
}

bool logEntry(const TrafficRecord& record, const LogLook& look, std::string& entry, StampsSince* since,
              linetext::Utf8Decoder* decoder) {
  if (!record.packetEnd) return false;
  entry.clear();
  const bool sent = record.direction == Direction::Sent;
  const bool sinceStamp = look.stamps && look.sincePrevious && since;
  if (sinceStamp) {
    const long long previous = since->previousUs;
    appendSinceStamp(entry, previous == StampsSince::kNone ? 0 : WeekSpanUs(previous, record.timeUs),
                     sent ? '>' : '<');
  } else if (look.stamps) {
    appendStamp(entry, weekClockTime(record.timeUs), sent ? '>' : '<');
  }
  const bool utf8 = look.encoding == LineEncoding::Utf8;
  if (sent) {
    if (utf8)
      linetext::appendUtf8(entry, record.text);
    else
      entry += record.text;
  } else {
    const std::size_t stampSize = entry.size();
    if (utf8 && look.mode == OutputMode::Ascii) {
      // The packet's characters first, then the same rendering over them.
      thread_local std::string text;
      text.clear();
      if (decoder) {
        decoder->decode(record.packet, text);
      } else {
        linetext::appendUtf8(text, record.packet);
      }
      appendRenderedPacket(entry, text, look.mode);
    } else {
      if (decoder) decoder->reset();
      appendRenderedPacket(entry, record.packet, look.mode);
    }
    if (entry.size() == stampSize) return false;
    dropClosingLineBreak(entry);
  }
  if (!passesFilter(entry, look.filter)) return false;
  if (since) since->previousUs = record.timeUs;
  return true;
}
