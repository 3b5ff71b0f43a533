/*
 * Turns replayed journal events into text lines or CSV rows and hands each one to the caller's
 * write function. The JournalReplay built in the constructor calls record and notice. record
 * spells each entry with logEntry, and then line or csvRow formats it and passes it to m_write.
 * start must come before any event, because it sets the header and the week-clock state that
 * localUs uses to give CSV rows their calendar times.
 */
#include "journal/JournalExport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/HexPairs.h"
#include "receive/LogEntry.h"
#include "receive/PacketAssembler.h"

JournalExporter::JournalExporter(const ExportLook& look, Write write, Tones tones)
    : m_look(look),
      m_write(std::move(write)),
      m_tones(std::move(tones)),
      m_replay({look.mode, look.separationMs},
               {[this](const TrafficRecord& r) { record(r); },
                [this](std::string_view text, long long timeUs) { notice(text, timeUs); }}) {}

void JournalExporter::start(const journal::Header& header) {
  m_header = header;
  m_lastWeekUs = header.startWeekUs;
  m_weeks = 0;
  if (m_look.csv) m_write(kCsvHeading);
}

void JournalExporter::record(const TrafficRecord& record) {
  const LogLook look{m_look.mode, m_look.stamps, m_look.filter, m_look.sincePrevious, m_look.encoding};
  // The decoder state before this record is kept so the stampless second spelling starts from the
  // same point as the first, while m_decoder keeps the state that the first spelling left.
  const linetext::Utf8Decoder before = m_decoder;
  // When logEntry gives false, this record writes no line and no row.
  if (!logEntry(record, look, m_entry, &m_since, &m_decoder)) return;
  const bool sent = record.direction == Direction::Sent;
  if (!m_look.csv) return line(m_entry, sent ? LineTone::Sent : LineTone::Plain);
  // The text column holds the entry without its stamp: the time has a column.
  if (m_look.stamps) {
    linetext::Utf8Decoder again = before;
    // This call passes no stamps, no filter, no since-tracker and no since-previous, so m_since
    // advances only once per record and the filter has already been applied by the first call.
    logEntry(record, {m_look.mode, false, {}, false, m_look.encoding}, m_entry, nullptr, &again);
  }
  csvRow(record.timeUs, sent ? "sent" : "received", record.packet, m_entry);
}

void JournalExporter::notice(std::string_view notice, long long timeUs) {
  const std::string_view text = noticeText(notice, m_look.encoding, m_notice);
  if (m_look.csv) return csvRow(timeUs, "notice", {}, text);
  line(text, LineTone::Plain);
}

void JournalExporter::line(std::string_view entry, LineTone tone) {
  m_out.clear();
  appendDisplayText(m_out, entry);
  // An entry that shows as nothing is an empty line, except at the very
  // start, as in the window.
  if (m_out.empty() && !m_wroteText) return;
  m_wroteText = true;
  m_out += '\n';
  // The count includes the newline just appended, so an entry shown as "a\nb" reports 2 lines.
  if (m_tones) m_tones(tone, static_cast<int>(std::count(m_out.begin(), m_out.end(), '\n')));
  m_write(m_out);
}

void JournalExporter::csvRow(long long timeUs, std::string_view direction, std::string_view bytes,
                             std::string_view text) {
  m_out = formatLocalMicroseconds(localUs(timeUs));
  m_out += ',';
  m_out += direction;
  m_out += ',';
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) m_out += ' ';
    // Each byte becomes two hex characters from the shared table, with pairs separated by spaces,
    // so three bytes give 8 characters.
    m_out.append(hexpairs::kTable.text[static_cast<unsigned char>(bytes[i])].data(), 2);
  }
  m_out += ",\"";
  std::string shown;
  appendDisplayText(shown, text);
  for (char c : shown) {
    // This is CSV quoting: a double quote inside the text is doubled, so a"b is written as a""b
    // inside the quoted field.
    if (c == '"') m_out += '"';
    m_out += c;
  }
  m_out += "\"\n";
  m_write(m_out);
}

long long JournalExporter::localUs(long long weekUs) {
  // Times arrive in file order, so a time below the previous one counts as one wrap of the week
  // clock.
  if (weekUs < m_lastWeekUs) ++m_weeks;
  m_lastWeekUs = weekUs;
  // For example, with startWeekUs 500, one wrap and weekUs 200, the result is startLocalUs minus
  // 300 plus one week.
  return m_header.startLocalUs + (weekUs - m_header.startWeekUs) + m_weeks * PacketAssembler::kWeekUs;
}

std::string formatLocalMicroseconds(long long us) {
  using namespace std::chrono;
  constexpr long long kDayUs = 86400LL * 1000000;
  long long day = us / kDayUs;
  long long inDay = us % kDayUs;
  // Division truncates toward zero, so times before 1970 are floored to the earlier day: -1 µs
  // gives day -1 and 23:59:59.999999.
  if (inDay < 0) inDay += kDayUs, --day;
  const year_month_day date{sys_days{days{day}}};
  const long long s = inDay / 1000000;
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld.%06lld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), s / 3600, s / 60 % 60, s % 60, inDay % 1000000);
  return text;
}
