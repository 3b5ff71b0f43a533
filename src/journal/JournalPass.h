#pragma once
// JournalPass: one journal file read from its start to its end through a
// JournalExporter, a piece at a time, so that a window can keep its event
// loop turning and show how far it has got between two pieces, and a
// command can simply run it through. What the file turned out to be (read,
// missing, unreadable, not a journal, of a newer version) and the bytes of
// a torn tail that were skipped are known once it has ended. Toolkit-free;
// the file is read through FileStore.

#include <cstdint>
#include <string>

#include "journal/JournalExport.h"
#include "journal/JournalReader.h"

class FileStore;

class JournalPass {
 public:
  enum class Outcome { Running, Done, Missing, Unreadable, NotAJournal, NewerVersion };
  static constexpr std::size_t kPieceSize = 1 << 20;

  JournalPass(FileStore& files, std::string path, const ExportLook& look, JournalExporter::Write write,
              JournalExporter::Tones tones = {});

  // Reads and renders the next piece; false once the pass has ended.
  bool step();
  // Runs the pass to its end.
  Outcome run();
  // Tells the pass to end at its next step, as a failed write would.
  void stop() { m_stopped = true; }

  Outcome outcome() const { return m_outcome; }
  const std::string& error() const { return m_error; }  // Unreadable: the system's text
  // Why the journal could not be read, for the user, naming the file;
  // empty when it was read.
  std::string failureText() const;
  std::uint64_t skippedBytes() const { return m_skipped; }
  long long bytesRead() const { return m_at; }
  long long size() const { return m_size; }

 private:
  void end();

  FileStore& m_files;
  std::string m_path;
  JournalExporter m_exporter;
  journal::JournalDecoder m_decoder;
  bool m_started = false;
  bool m_stopped = false;
  long long m_at = 0;
  long long m_size = 0;
  Outcome m_outcome = Outcome::Running;
  std::string m_error;
  std::uint64_t m_skipped = 0;
};
