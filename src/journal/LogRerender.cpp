#include "journal/LogRerender.h"

#include <QString>
#include <algorithm>
#include <functional>

#include "journal/JournalController.h"
#include "journal/JournalExport.h"
#include "platform/FileStore.h"
#include "platform/LineCodec.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"

namespace {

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
  connect(&m_journal, &JournalController::fileStarted, this,
          [this](const std::string& path) { m_source.fileStarted(path); });
  connect(&m_journal, &JournalController::flushed, this,
          [this] { m_source.flushed(m_journal.currentPath(), m_journal.currentEnd()); });
}

void LogRerender::windowCleared() {
  m_failuresAtClear = m_journal.failures();
  m_source.restart(m_journal.currentPath(), m_journal.currentEnd());
}

ExportLook LogRerender::look() const {
  const LogLook look = m_log.look();
  return {look.mode,          look.stamps,  m_receive.RxIdleTimeoutMs(), std::string(look.filter), false,
          look.sincePrevious, look.encoding};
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
  m_source.trim(m_files, m_mostBytes);
  if (m_source.empty()) return false;
  // The bytes the receive path still holds are its own to end (and to
  // answer): the reread leaves them out and ends all before them, as the
  // window had them. A first pass counts the bytes received.
  std::uint64_t received = 0;
  JournalSpanRead source(m_files, m_source, {});
  auto each = [&source](const JournalSpanRead::Take& take) {
    source.again(take);
    return source.run();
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
  m_log.replaceText(linecodec::toUnicode(shown, exporter.encoding()), tones, exporter.since());
  ++m_count;
  emit rerendered();
  return true;
}
