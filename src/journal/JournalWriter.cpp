/*
 * Writes journal files: it names them by local time, converts local calendar time to microseconds,
 * and buffers records in a JournalWriter. open writes the header at once, add gathers records,
 * flush appends the buffer and optionally syncs, and close flushes with sync. Any failed append or
 * sync drops the buffer and the file.
 */
#include "journal/JournalWriter.h"

#include <cstdio>

namespace journal {

std::string journalFileName(const LocalTime& t) {
  char name[40];
  std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d-%06d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond * 1000 + t.microsecond);
  return std::string(name) + std::string(kFileSuffix);
}

std::int64_t localMicroseconds(const LocalTime& t) {
  // Days from the civil date (proleptic Gregorian), counted from 1970-01-01.
  const int y = t.year - (t.month <= 2 ? 1 : 0);
  // The division is shifted for negative years so that era rounds down rather than toward zero.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (t.month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + t.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For example, 1970-03-01 gives y=1970, era=4, yoe=370, mp=0, doy=0, doe=135139, and
  // days=584388+135139-719468=59.
  const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
  const std::int64_t seconds = ((days * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
  return (seconds * 1000 + t.millisecond) * 1000 + t.microsecond;
}

FileResult JournalWriter::open(const std::string& path, const Header& header) {
  // Closing first flushes and syncs any file already open.
  close();
  CreatedFile created = m_files.createForAppending(path);
  if (!created.file) return FileResult::failure(created.error);
  m_file = std::move(created.file);
  m_path = path;
  m_written = 0;
  m_buffer = encodeHeader(header);
  // The header is flushed without a sync, so a failed header write is reported by open itself.
  return flush(false);
}

bool JournalWriter::add(EventKind kind, std::int64_t timeUs, std::string_view bytes, std::string_view text) {
  if (!m_file) return false;
  // The first record in an empty buffer returns true, which signals the owner to arm its flush
  // timer.
  const bool first = m_buffer.empty();
  appendRecord(m_buffer, kind, timeUs, bytes, text);
  return first;
}

FileResult JournalWriter::flush(bool sync) {
  if (!m_file) return {};
  if (!m_buffer.empty()) {
    if (FileResult r = m_file->append(m_buffer); !r.ok) return failed(std::move(r));
    // m_written grows only after a successful append, so end() stays accurate.
    m_written += m_buffer.size();
    m_buffer.clear();
  }
  if (sync) {
    if (FileResult r = m_file->sync(); !r.ok) return failed(std::move(r));
  }
  return {};
}

FileResult JournalWriter::close() {
  if (!m_file) return {};
  FileResult r = flush(true);
  m_file.reset();
  return r;
}

FileResult JournalWriter::failed(FileResult result) {
  // The gathered bytes are discarded with the file, so a later flush or close does nothing.
  m_buffer.clear();
  m_file.reset();
  return result;
}

}  // namespace journal
