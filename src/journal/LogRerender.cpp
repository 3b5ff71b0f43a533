#include "journal/LogRerender.h"

#include <QString>
#include <algorithm>
#include <functional>

#include "journal/JournalController.h"
#include "journal/JournalExport.h"
#include "platform/Cp1251.h"
#include "platform/FileStore.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"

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
                         FileStore& files)
    : m_journal(journal), m_log(log), m_receive(receive), m_files(files) {
  m_delay.setSingleShot(true);
  m_delay.setInterval(kDelayMs);
  connect(&m_delay, &QTimer::timeout, this, &LogRerender::rerender);
  connect(&m_log, &LogView::lookChanged, &m_delay, qOverload<>(&QTimer::start));
  connect(&m_receive, &ReceiveController::separationChanged, &m_delay, qOverload<>(&QTimer::start));
  connect(&m_log, &LogView::cleared, this, &LogRerender::windowCleared);
  connect(&m_journal, &JournalController::fileStarted, this, &LogRerender::fileStarted);
  connect(&m_journal, &JournalController::flushed, this, &LogRerender::flushed);
}

void LogRerender::windowCleared() {
  m_pieces.clear();
  m_marks.clear();
  m_failuresAtClear = m_journal.failures();
  const std::string path = m_journal.currentPath();
  if (!path.empty()) m_pieces.push_back({path, m_journal.currentEnd()});
}

void LogRerender::fileStarted(const std::string& path) {
  m_pieces.push_back({path, 0});
}

void LogRerender::flushed() {
  if (m_pieces.empty()) return;
  const Piece mark{m_journal.currentPath(), m_journal.currentEnd()};
  const Piece& last = m_marks.empty() ? m_pieces.back() : m_marks.back();
  if (mark.path == last.path && mark.from < last.from + kMarkSpacing) return;
  m_marks.push_back(mark);
}

void LogRerender::trimSource() {
  auto bytesAfter = [this](const std::vector<Piece>& pieces) {
    std::uint64_t total = 0;
    for (const Piece& p : pieces) {
      const std::uint64_t size = static_cast<std::uint64_t>(m_files.sizeOf(p.path).value_or(0));
      total += size > p.from ? size - p.from : 0;
    }
    return total;
  };
  while (!m_marks.empty() && bytesAfter(m_pieces) > m_mostBytes) {
    const Piece mark = m_marks.front();
    m_marks.erase(m_marks.begin());
    // The source starts at the mark: earlier files drop out.
    while (!m_pieces.empty() && m_pieces.front().path != mark.path) m_pieces.erase(m_pieces.begin());
    if (m_pieces.empty()) break;
    m_pieces.front().from = std::max(m_pieces.front().from, mark.from);
  }
}

ExportLook LogRerender::look() const {
  const LogLook look = m_log.look();
  return {look.mode, look.stamps,       m_receive.RxIdleTimeoutMs(), std::string(look.filter),
          false,     look.sincePrevious};
}

bool LogRerender::rerender() {
  m_delay.stop();
  if (m_journal.failures() != m_failuresAtClear || !m_journal.settings().enabled) return false;
  m_journal.flushForReading();
  if (m_journal.failures() != m_failuresAtClear) return false;

  std::string text;
  std::vector<LineTone> tones;
  JournalExporter exporter(
      look(), [&text](std::string_view piece) { text += piece; },
      [&tones](LineTone tone, int lines) {
        tones.insert(tones.end(), static_cast<std::size_t>(lines), tone);
      });
  trimSource();
  if (m_pieces.empty()) return false;
  // The bytes the receive path still holds are its own to end (and to
  // answer): the reread leaves them out and ends all before them, as the
  // window had them. A first pass counts the bytes received.
  std::uint64_t received = 0;
  auto each = [this](const std::function<void(const journal::EventView&)>& take) {
    for (const Piece& piece : m_pieces) {
      journal::JournalDecoder decoder(take);
      if (!read(piece, [&](std::string_view bytes) { decoder.feed(bytes); })) return false;
    }
    return true;
  };
  if (!each([&](const journal::EventView& e) {
        if (e.kind == journal::EventKind::Received) received += e.bytes.size();
      }))
    return false;
  exporter.setReceivedLimit(received - std::min<std::uint64_t>(received, m_receive.assembler().RxLength()));
  // Each file is a journal of its own: the replay goes on across them, as
  // the window did (the text needs no file's start time).
  if (!each([&](const journal::EventView& e) { exporter.take(e); })) return false;
  exporter.finish();
  const std::string_view shown = lastLines(text, LogView::kMaxLogLines);
  const auto lines = static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n') + 1);
  tones.erase(tones.begin(), tones.end() - static_cast<std::ptrdiff_t>(std::min(lines, tones.size())));
  m_log.replaceText(Cp1251::toUnicode(shown), tones, exporter.since());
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
