/*
 * Gathers log lines in a waiting buffer, each closed by CR LF, and hands them to an append file in
 * one write per flush; create() closes any earlier file and drops its unwritten lines first.
 */
#include "receive/LogFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

std::string LogFileName(const LocalTime& t) {
  return "LOG_" + std::to_string(t.year) + " " + std::to_string(t.month) + " " + std::to_string(t.day) + " " +
         std::to_string(t.hour) + " " + std::to_string(t.minute) + " " + std::to_string(t.second) + ".txt";
}

FileResult LogFile::create(const std::string& path) {
  close();
  CreatedFile created = m_files.createForAppending(path);
  if (!created.file) return FileResult::failure(std::move(created.error));
  m_file = std::move(created.file);
  return {};
}

void LogFile::add(std::string_view entry) {
  m_waiting += entry;
  m_waiting += "\r\n";
}

FileResult LogFile::flush() {
  if (m_waiting.empty()) return {};
  if (!m_file) {
    m_waiting.clear();
    // With no file open, the waiting lines are dropped and the error is the system text for EBADF,
    // so lines never pile up unwritten.
    return FileResult::failure(std::strerror(EBADF));
  }
  const FileResult written = m_file->append(m_waiting);
  m_waiting.clear();
  return written;
}

FileResult LogFile::writeLine(std::string_view entry) {
  add(entry);
  return flush();
}
