/*
 * Drives one journal file through a JournalDecoder into a JournalExporter, reading kPieceSize
 * bytes per step through FileStore. The decoder's callback starts the exporter with the header
 * when the first event arrives. end() starts the exporter if no event came, then finishes it and
 * records the skipped tail. The outcome stays Running until a step ends the pass, and every later
 * step returns false at once.
 */
#include "journal/JournalPass.h"

#include "core/Translate.h"
#include "platform/FileStore.h"

JournalPass::JournalPass(FileStore& files, std::string path, const ExportLook& look,
                         JournalExporter::Write write, JournalExporter::Tones tones)
    : m_files(files),
      m_path(std::move(path)),
      m_exporter(look, std::move(write), std::move(tones)),
      m_decoder([this](const journal::EventView& event) {
        if (!m_started) {
          m_started = true;
          // By the first event the header has been read, so finish() already carries it.
          m_exporter.start(m_decoder.finish().header);
        }
        m_exporter.take(event);
      }) {
  // This size is only a starting figure for progress; step raises it if the file grows while it is
  // being read.
  m_size = m_files.sizeOf(m_path).value_or(0);
}

bool JournalPass::step() {
  if (m_outcome != Outcome::Running) return false;
  const FileRead piece = m_files.readFrom(m_path, m_at, kPieceSize);
  if (piece.missing()) {
    m_outcome = Outcome::Missing;
    return false;
  }
  if (piece.failed()) {
    m_outcome = Outcome::Unreadable;
    m_error = piece.error;
    return false;
  }
  m_at += static_cast<long long>(piece.bytes.size());
  if (m_at > m_size) m_size = m_at;
  // An empty piece means the file has ended, false from the decoder means the header or a record
  // failed, and stop() asks for an end; all three go through end().
  if (piece.bytes.empty() || !m_decoder.feed(piece.bytes) || m_stopped) {
    end();
    return false;
  }
  return true;
}

JournalPass::Outcome JournalPass::run() {
  while (step()) {
  }
  return m_outcome;
}

void JournalPass::end() {
  const journal::ReadSummary summary = m_decoder.finish();
  // A file that is not a journal, or is of a newer version, leaves the exporter unstarted and
  // unfinished, so nothing at all is written, not even a CSV heading.
  if (summary.status == journal::ReadSummary::Status::NotAJournal) {
    m_outcome = Outcome::NotAJournal;
    return;
  }
  if (summary.status == journal::ReadSummary::Status::NewerVersion) {
    m_outcome = Outcome::NewerVersion;
    return;
  }
  if (!m_started) m_exporter.start(summary.header);
  m_exporter.finish();
  m_skipped = summary.skippedBytes;
  m_outcome = Outcome::Done;
}

std::string JournalPass::failureText() const {
  switch (m_outcome) {
    case Outcome::Missing:
      return fillIn(translateText("JournalPass", "Нет такого файла: %1"), {m_path});
    case Outcome::Unreadable:
      return fillIn(translateText("JournalPass", "Журнал не прочитан: %1 (%2)"), {m_path, m_error});
    case Outcome::NotAJournal:
      return fillIn(translateText("JournalPass", "Это не журнал обмена: %1"), {m_path});
    case Outcome::NewerVersion:
      return fillIn(translateText("JournalPass", "Журнал записан более новой версией программы: %1"),
                    {m_path});
    case Outcome::Running:
    case Outcome::Done:
      break;
  }
  return {};
}
