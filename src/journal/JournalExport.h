#pragma once
// JournalExport: a journal spelt out for a reader outside the program, in
// the look the reader asks for: the text the log window would have shown
// (one line per line of the window, in the line's encoding: Windows-1251
// bytes or well-formed UTF-8),
// or CSV with one row per entry: the local date and time to the
// microsecond, the direction ("sent", "received", or "notice" for the
// program's own lines), the entry's bytes in hex and its text as the log
// shows it, quoted. Toolkit-free; JournalReplay cuts the packets.

#include <functional>
#include <string>
#include <string_view>

#include "journal/JournalReplay.h"
#include "receive/LogEntry.h"
#include "ui/LineTone.h"

struct ExportLook {
  OutputMode mode = OutputMode::Ascii;
  bool stamps = false;
  int separationMs = 0;
  std::string filter;
  bool csv = false;
  // With stamps: the time since the entry before instead of the time of day.
  bool sincePrevious = false;
  // The line's text encoding: how received and sent text is read, and the
  // encoding of the text written (the program's notices converted to it).
  LineEncoding encoding = LineEncoding::Cp1251;
};

class JournalExporter {
 public:
  using Write = std::function<void(std::string_view)>;
  // Told, for each entry of the text, how many lines it wrote and their tone.
  using Tones = std::function<void(LineTone tone, int lines)>;
  JournalExporter(const ExportLook& look, Write write, Tones tones = {});

  // Before the events: ties the week clock's times to the calendar.
  void start(const journal::Header& header);
  void take(const journal::EventView& event) { m_replay.take(event); }
  void finish() { m_replay.finish(); }
  void setReceivedLimit(std::uint64_t bytes) { m_replay.setReceivedLimit(bytes); }

  // The time of the last entry spelt, for a log that goes on stamping the
  // time since the entry before.
  StampsSince since() const { return m_since; }
  // The encoding of the text written.
  LineEncoding encoding() const { return m_look.encoding; }

  static constexpr std::string_view kCsvHeading = "time,direction,bytes,text\n";

 private:
  void record(const TrafficRecord& record);
  void notice(std::string_view text, long long timeUs);
  // One entry as the window's lines.
  void line(std::string_view entry, LineTone tone);
  void csvRow(long long timeUs, std::string_view direction, std::string_view bytes, std::string_view text);
  // Local microseconds since 1970 of a week-clock time, counting the week
  // clock's wraps since the start.
  long long localUs(long long weekUs);

  ExportLook m_look;
  Write m_write;
  Tones m_tones;
  JournalReplay m_replay;
  journal::Header m_header;
  long long m_lastWeekUs = 0;
  long long m_weeks = 0;
  StampsSince m_since;
  linetext::Utf8Decoder m_decoder;
  std::string m_entry;
  std::string m_notice;
  std::string m_out;
  bool m_wroteText = false;  // a line has been put out
};

// "2026-12-13 09:14:03.123456" for local microseconds since 1970-01-01.
std::string formatLocalMicroseconds(long long us);
