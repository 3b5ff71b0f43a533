#include "journal/LogRerender.h"

#include <QString>
#include <algorithm>
#include <functional>

#include "journal/JournalController.h"
#include "journal/JournalExport.h"
#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "platform/FileStore.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "receive/WeekClock.h"

namespace {

constexpr std::size_t kPieceSize = 1 << 20;

// The last `lines` lines of `text` (lines ended by '\n'), without the final '\n'.
std::string_view lastLines(std::string_view text, int lines) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  std::size_t at = text.size();
  for (int n = 0; n < lines; ++n) {
    const std::size_t cut = text.rfind('\n', at == 0 ? 0 : at - 1);
    if (cut == std::string_view::npos || at == 0) return text;
    at = cut;
  }
  return text.substr(at + 1);
}

}  // namespace

LogRerender::LogRerender(JournalController& journal, LogView& log, ReceiveController& receive,
                         FileStore& files, Clock& clock)
    : m_journal(journal), m_log(log), m_receive(receive), m_files(files), m_clock(clock) {
  m_delay.setSingleShot(true);
  m_delay.setInterval(kDelayMs);
  connect(&m_delay, &QTimer::timeout, this, &LogRerender::rerender);
  connect(&m_log, &LogView::lookChanged, &m_delay, qOverload<>(&QTimer::start));
  connect(&m_receive, &ReceiveController::separationChanged, &m_delay, qOverload<>(&QTimer::start));
  connect(&m_log, &LogView::cleared, this, &LogRerender::windowCleared);
  connect(&m_journal, &JournalController::fileStarted, this, &LogRerender::fileStarted);
}

void LogRerender::windowCleared() {
  m_pieces.clear();
  m_failuresAtClear = m_journal.failures();
  const std::string path = m_journal.currentPath();
  if (!path.empty()) m_pieces.push_back({path, m_journal.currentEnd()});
}

void LogRerender::fileStarted(const std::string& path) {
  m_pieces.push_back({path, 0});
}

bool LogRerender::rerender() {
  m_delay.stop();
  if (m_journal.failures() != m_failuresAtClear || !m_journal.settings().enabled) return false;
  m_journal.flushForReading();
  if (m_journal.failures() != m_failuresAtClear) return false;

  const LogLook look = m_log.look();
  std::string text;
  JournalExporter exporter(
      {look.mode, look.stamps, m_receive.RxIdleTimeoutMs(), std::string(look.filter), false},
      [&text](std::string_view piece) { text += piece; });
  if (m_pieces.empty()) return false;
  // Each file is a journal of its own: the replay goes on across them, as
  // the window did.
  for (const Piece& piece : m_pieces) {
    bool started = false;
    journal::JournalDecoder decoder([&](const journal::EventView& event) {
      if (!started) {
        started = true;
        exporter.start(decoder.finish().header);
      }
      exporter.take(event);
    });
    if (!read(piece, [&](std::string_view bytes) { decoder.feed(bytes); })) return false;
  }
  // Whatever the line has been quiet for since its last read ends a packet
  // now, as the receive path's timer would.
  exporter.quietUntil(WeekClockUs(m_clock.now()));
  m_log.replaceText(Cp1251::toUnicode(lastLines(text, LogView::kMaxLogLines)));
  m_receive.resumeHeld(exporter.replay().held(), exporter.replay().lastReadUs());
  ++m_count;
  return true;
}

bool LogRerender::read(const Piece& piece, const std::function<void(std::string_view)>& take) {
  // The file's header, then its records from where the window's began.
  FileRead header = m_files.readFrom(piece.path, 0, journal::kHeaderSize);
  if (header.status != FileRead::Status::Read) return false;
  take(header.bytes);
  for (long long at = static_cast<long long>(std::max<std::uint64_t>(piece.from, journal::kHeaderSize));;) {
    FileRead next = m_files.readFrom(piece.path, at, kPieceSize);
    if (next.status != FileRead::Status::Read) return false;
    if (next.bytes.empty()) return true;
    at += static_cast<long long>(next.bytes.size());
    take(next.bytes);
  }
}
