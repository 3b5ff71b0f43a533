#pragma once
// LogFile: the mirror of the log in a text file named after the moment it was
// created ("LOG_2024 3 5 21 10 1.txt": no leading zeros). Each entry is one
// line ended by CR LF, in Windows-1251. Lines are added and then handed to
// the system together by flush(), in one write; the caller flushes before
// anything is shown or done about them (see LogView), so `tail -f` follows
// the file and a crash loses nothing already shown. The file is created and
// appended to through the FileStore. Errors come back as
// "<name>: <system text>"; the caller reports them once and stops mirroring.

#include <memory>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileStore.h"

std::string LogFileName(const LocalTime& t);

class LogFile {
 public:
  explicit LogFile(FileStore& files) : m_files(files) {}

  // Creates (or replaces) the file.
  FileResult create(const std::string& path);
  // Adds entry + CR LF to the lines waiting for the next flush.
  void add(std::string_view entry);
  // Hands the waiting lines to the system in one write; on failure they
  // are dropped, with the error.
  FileResult flush();
  // add() and flush() of one entry.
  FileResult writeLine(std::string_view entry);
  void close() {
    m_waiting.clear();
    m_file.reset();
  }
  bool isOpen() const { return m_file != nullptr; }

 private:
  FileStore& m_files;
  std::unique_ptr<AppendFile> m_file;
  // The lines not yet written; kept so a burst costs no allocation once the
  // buffer has grown to the largest burst.
  std::string m_waiting;
};
