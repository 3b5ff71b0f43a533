#pragma once
// JournalWriter: one journal file being written (JournalFormat), through the
// FileStore. Records gather in a buffer and reach the file in large
// appends: when the buffer passes kFlushAt, and whenever the owner flushes
// (JournalController does within a second of the first record gathered,
// and at close), so a crash loses at most what the last second gathered.
// A failed create, append or sync closes the file and drops what was
// gathered: the owner reports it once and writes no more to this file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "journal/JournalFormat.h"
#include "platform/Clock.h"
#include "platform/FileStore.h"

namespace journal {

// "20261213-073500-123456.qvj": the local moment the file was started, so
// the names sort by age.
std::string journalFileName(const LocalTime& t);
// Local date and time as microseconds since 1970-01-01 00:00 (no time zone
// applied: the calendar the clock shows).
std::int64_t localMicroseconds(const LocalTime& t);

class JournalWriter {
 public:
  // A buffer this large is appended at once, without waiting for a flush.
  static constexpr std::size_t kFlushAt = 256 * 1024;

  explicit JournalWriter(FileStore& files) : m_files(files) {}

  // Creates the file (replacing one of the same name) and writes its header.
  FileResult open(const std::string& path, const Header& header);
  // Gathers one record. True when it is the first thing gathered since the
  // last flush (the owner's moment to arm its flush). Nothing while closed.
  bool add(EventKind kind, std::int64_t timeUs, std::string_view bytes, std::string_view text = {});
  bool bufferFull() const { return m_buffer.size() >= kFlushAt; }
  // Appends what was gathered; with `sync` it also reaches the disk.
  FileResult flush(bool sync);
  // Flushes, syncs and closes. Does nothing when closed.
  FileResult close();

  bool isOpen() const { return m_file != nullptr; }
  const std::string& path() const { return m_path; }
  // The bytes in the file so far, the gathered ones not counted.
  std::uint64_t written() const { return m_written; }
  // Where the next record will lie in the file: the gathered ones counted.
  std::uint64_t end() const { return m_written + m_buffer.size(); }

 private:
  FileResult failed(FileResult result);

  FileStore& m_files;
  std::unique_ptr<AppendFile> m_file;
  std::string m_path;
  std::string m_buffer;
  std::uint64_t m_written = 0;
};

}  // namespace journal
