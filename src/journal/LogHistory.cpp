/*
 * Loads the log lines that came before the window's first line, spelling them again from the
 * journal in chunks. loadEarlier checks that the journal is whole since the last user Clear and
 * notes the window's size, text version and the receive path's held bytes. It then starts m_step,
 * whose step reads the journal a piece at a time in two passes: counting the received bytes, then
 * handing each event to a JournalExporter that appends text and line tones. keepNewest bounds what
 * is held, bringBack cuts out the chunk just before the window's lines and prepends it, and drop
 * clears all per-load state. m_history lives across loads and restarts only on a user Clear.
 */
#include "journal/LogHistory.h"

#include <QString>
#include <algorithm>

#include "journal/JournalController.h"
#include "journal/LogRerender.h"
#include "platform/LineCodec.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"

LogHistory::LogHistory(JournalController& journal, LogView& log, ReceiveController& receive,
                       LogRerender& rerender, FileStore& files)
    : m_journal(journal), m_log(log), m_receive(receive), m_rerender(rerender), m_files(files) {
  // A zero interval runs step once per pass of the event loop, so the UI stays responsive between
  // pieces of the read.
  m_step.setInterval(0);
  connect(&m_step, &QTimer::timeout, this, &LogHistory::step);
  connect(&m_log, &LogView::scrolledToTop, this, &LogHistory::loadEarlier);
  // A find going up past the top looks in the earlier lines too.
  m_log.setEarlierOnDemand([this] { return loadEarlier(); });
  connect(&m_log, &LogView::clearedByUser, this, [this] {
    // The failure count at Clear is the baseline: any later difference means the journal lost a
    // record the window showed, and loadEarlier then refuses.
    m_failuresAtClear = m_journal.failures();
    m_history.restart(m_journal.currentPath(), m_journal.currentEnd());
  });
  // The window starts elsewhere in the history, or is spelt otherwise.
  auto startOver = [this] {
    // The view is waiting on a running load, so it must be told nothing came; m_atStart is reset
    // because the window now stands elsewhere in the history.
    const bool wasLoading = loading();
    drop();
    m_atStart = false;
    if (wasLoading) m_log.earlierArrived(false);
  };
  connect(&m_log, &LogView::cleared, this, startOver);
  connect(&m_log, &LogView::lookChanged, this, startOver);
  connect(&m_receive, &ReceiveController::separationChanged, this, startOver);
  connect(&m_rerender, &LogRerender::rerendered, this, startOver);
  connect(&m_journal, &JournalController::fileStarted, this,
          [this](const std::string& path) { m_history.fileStarted(path); });
  connect(&m_journal, &JournalController::flushed, this,
          [this] { m_history.flushed(m_journal.currentPath(), m_journal.currentEnd()); });
}

LogHistory::~LogHistory() = default;

bool LogHistory::loadEarlier() {
  if (loading() || m_atStart) return false;
  if (!m_journal.settings().enabled || m_journal.failures() != m_failuresAtClear) return false;
  // The window and the journal hold the same entries from here on.
  m_log.flush();
  // Flushing can itself fail, which is why the failure count is checked again after it.
  m_journal.flushForReading();
  if (m_journal.failures() != m_failuresAtClear) return false;
  m_windowLines = m_log.windowLines();
  const int room = LogView::kMostLinesWithEarlier - m_windowLines;
  if (room <= 0) return false;
  m_history.trim(m_files, m_rerender.mostBytes());
  if (m_history.empty()) return false;
  // For example, 500 window lines with room 10000 and m_chunkLines 2000 give m_keep 2500: the
  // window's lines plus one chunk.
  m_keep = static_cast<std::size_t>(m_windowLines + std::min(room, m_chunkLines));
  m_version = m_log.textVersion();
  // The bytes the receive path holds now are left out of the spelt text, so the text ends where
  // the window's does.
  m_held = m_receive.assembler().RxLength();
  m_received = 0;
  m_counting = true;
  m_read = std::make_unique<JournalSpanRead>(m_files, m_history, [this](const journal::EventView& e) {
    if (e.kind == journal::EventKind::Received) m_received += e.bytes.size();
  });
  m_step.start();
  return true;
}

void LogHistory::step() {
  // With no read running there is nothing to step, and the timer is stopped.
  if (!m_read) return m_step.stop();
  // True means more pieces remain; the text is trimmed after each piece so memory stays bounded.
  if (m_read->step()) return keepNewest();
  if (m_read->failed()) {
    drop();
    return m_log.earlierArrived(false);
  }
  // The end of the first pass starts the second pass; the end of the second finishes the load.
  if (m_counting) return counted();
  finish();
}

void LogHistory::counted() {
  m_counting = false;
  m_exporter = std::make_unique<JournalExporter>(
      m_rerender.look(), [this](std::string_view text) { m_text += text; },
      [this](LineTone tone, int lines) {
        m_tones.insert(m_tones.end(), static_cast<std::size_t>(lines), tone);
        m_lines += static_cast<std::uint64_t>(lines);
      });
  // As in a reread: the bytes the receive path holds are not the window's yet.
  m_exporter->setReceivedLimit(m_received - std::min(m_received, m_held));
  m_read->again([this](const journal::EventView& e) { m_exporter->take(e); });
}

void LogHistory::keepNewest() {
  // Trimming waits until twice m_keep lines are held, so the erase runs rarely; with m_keep 2500
  // it fires at 5001 lines and drops 2501.
  if (m_tones.size() <= 2 * m_keep) return;
  const std::size_t dropped = m_tones.size() - m_keep;
  std::size_t at = 0;
  // Every spelt line ends in '\n', so one past the nth newline is where line n begins.
  for (std::size_t n = 0; n < dropped; ++n) at = m_text.find('\n', at) + 1;
  m_text.erase(0, at);
  m_tones.erase(m_tones.begin(), m_tones.begin() + static_cast<std::ptrdiff_t>(dropped));
}

void LogHistory::finish() {
  m_log.earlierArrived(bringBack());
}

bool LogHistory::bringBack() {
  m_exporter->finish();
  const auto window = static_cast<std::uint64_t>(m_windowLines);
  // With 3000 lines spelt and a 500-line window, 2500 lines lie before the window.
  const std::uint64_t before = m_lines > window ? m_lines - window : 0;
  // The window's text changed during the load, so the counted lines no longer line up with it.
  if (m_log.textVersion() != m_version) {
    drop();
    return false;
  }
  if (before == 0) {
    m_atStart = true;
    drop();
    return false;
  }
  // The lines kept end with the window's; the chunk is just before them.
  const std::size_t chunk =
      static_cast<std::size_t>(std::min<std::uint64_t>(before, m_keep - static_cast<std::size_t>(window)));
  const std::size_t first = m_tones.size() - static_cast<std::size_t>(window) - chunk;
  std::size_t from = 0;
  for (std::size_t n = 0; n < first; ++n) from = m_text.find('\n', from) + 1;
  std::size_t to = from;
  for (std::size_t n = 0; n < chunk; ++n) to = m_text.find('\n', to) + 1;
  // The one subtracted drops the chunk's final '\n'.
  const std::string_view text = std::string_view(m_text).substr(from, to - from - 1);
  const std::vector<LineTone> tones(m_tones.begin() + static_cast<std::ptrdiff_t>(first),
                                    m_tones.begin() + static_cast<std::ptrdiff_t>(first + chunk));
  // The start is reached when this chunk covers every line before the window.
  m_atStart = before <= chunk;
  const QString lines = linecodec::toUnicode(text, m_exporter->encoding());
  // text views m_text, so it is converted to lines and its tones copied before drop frees the
  // buffer.
  drop();
  m_log.prependText(lines, tones);
  return true;
}

void LogHistory::drop() {
  m_step.stop();
  m_read.reset();
  m_exporter.reset();
  // Swapping with an empty object releases the buffers' memory, which clear alone would keep.
  std::string().swap(m_text);
  std::vector<LineTone>().swap(m_tones);
  m_lines = 0;
  m_counting = false;
}
