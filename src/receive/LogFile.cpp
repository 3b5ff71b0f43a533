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

FileResult LogFile::writeLine(std::string_view entry) {
  if (!m_file) return FileResult::failure(std::strerror(EBADF));
  // The line end goes with the entry in one append: one call into the
  // system per entry.
  m_line.assign(entry);
  m_line += "\r\n";
  return m_file->append(m_line);
}
