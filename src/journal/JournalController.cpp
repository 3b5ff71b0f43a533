/*
 * Keeps the journal file in step with the link. A file opens when the port opens, then gets an
 * event for each piece of traffic, each notice and each view pause, and a closing event when the
 * port closes. Events go into the writer's buffer. A single-shot timer, restarted each time the
 * writer's add returns true, flushes kFlushMs later, while a full buffer is flushed at once. After
 * each file opens or closes, and after every 64 MiB written, journal::filesToRemove picks old
 * files to delete against the size limit. Every file failure passes through report, which stops
 * the timer and tells the user once for each distinct error.
 */
#include "journal/JournalController.h"

#include <QString>
#include <QWidget>

#include "journal/JournalRetention.h"
#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "platform/Notifier.h"
#include "receive/WeekClock.h"
#include "records/SettingsIniKeys.h"

namespace {

// "baud=9600 bits=8 stop=1 parity=none flow=none": the settings the port
// opened with, in the words of the settings file.
std::string lineSettingsText(const LineSettings& s) {
  static constexpr const char* kStopBits[] = {"1", "1.5", "2"};
  std::string out = "baud=" + std::to_string(s.baudRate) + " bits=" + std::to_string(s.dataBits) + " stop=";
  // A stop-bits code outside 0..2 is written as "1" rather than read past the table; code 1 gives
  // "1.5".
  out += kStopBits[s.stopBitsCode >= 0 && s.stopBitsCode <= 2 ? s.stopBitsCode : 0];
  out += " parity=";
  out += SettingsIni::kParityWords[static_cast<int>(s.parity)];
  out += " flow=";
  out += SettingsIni::kFlowControlWords[static_cast<int>(s.flowControl)];
  return out;
}

}  // namespace

JournalController::JournalController(SerialLink& link, Clock& clock, Notifier& notifier, QWidget& window,
                                     FileStore& files)
    : m_link(link), m_clock(clock), m_notifier(notifier), m_window(window), m_files(files), m_writer(files) {
  m_flushTimer.setSingleShot(true);
  m_flushTimer.setInterval(kFlushMs);
  connect(&m_flushTimer, &QTimer::timeout, this, &JournalController::flushNow);
  // From here on, the file's life follows the link's state.
  m_linkState = m_link.stateChanged.connect([this](LinkState state) { linkStateChanged(state); });
}

// Shut-down has closed the file and reported what failed; a controller that
// goes without that (a test's window) still leaves a whole file behind.
JournalController::~JournalController() {
  m_flushTimer.stop();
  m_writer.close();
}

void JournalController::setSettings(const JournalSettings& settings) {
  m_settings = settings;
  if (!m_settings.enabled) close();
}

long long JournalController::nowUs() const {
  return WeekClockUs(m_clock.now());
}

void JournalController::linkStateChanged(LinkState state) {
  switch (state) {
    case LinkState::Open:
      // A reopen after Lost finds the file still open, so it goes on in the same file with another
      // Opened event. If start opened nothing, add does nothing.
      if (!m_writer.isOpen()) start();
      add(journal::EventKind::Opened, nowUs(), m_link.port().address(),
          lineSettingsText(m_link.PortConfig()));
      break;
    case LinkState::Lost:
      add(journal::EventKind::Lost, nowUs(), {});
      // A lost link is written out at once rather than waiting for the timer.
      flushNow();
      break;
    case LinkState::Closed:
      finish(journal::EventKind::Closed);
      break;
    case LinkState::Opening:
    case LinkState::WaitingToReopen:
      break;
  }
}

void JournalController::start() {
  if (!m_settings.enabled) return;
  // After a failed folder or file, no file is open, so every add does nothing until the next Open.
  if (FileResult made = m_files.makeFolder(m_settings.folder); !made.ok) return report(made);
  const LocalTime now = m_clock.now();
  const std::string name = journal::journalFileName(now);
  std::string path = m_settings.folder + "/" + name;
  // Two connections within one tick of the clock: the second gets a file of its own.
  const std::string stem = path.substr(0, path.size() - journal::kFileSuffix.size());
  // If the name is taken, "<stem>-2<suffix>" is tried, then "-3", and so on until a name is free.
  for (int n = 2; m_files.exists(path); ++n)
    path = stem + "-" + std::to_string(n) + std::string(journal::kFileSuffix);
  if (FileResult opened =
          m_writer.open(path, {journal::kVersion, journal::localMicroseconds(now), WeekClockUs(now)});
      !opened.ok)
    return report(opened);
  // Pruning runs after the open, so the new file counts as the current one.
  removeOldest();
  emit fileStarted(path);
}

void JournalController::finish(journal::EventKind why) {
  if (!m_writer.isOpen()) return;
  // The closing event is added while the file is still open.
  add(why, nowUs(), {});
  close();
}

void JournalController::close() {
  m_flushTimer.stop();
  if (!m_writer.isOpen()) return;
  // Pruning follows the close, with no current file.
  report(m_writer.close());
  removeOldest();
}

// Transfer bytes get their own kinds in either direction; sent records keep their text, and a
// received record with no bytes is dropped.
void JournalController::traffic(const TrafficRecord& record) {
  // A packet end carries no bytes of its own: the packets are cut again
  // from the reads and their times when the journal is read.
  if (record.transfer)
    add(record.direction == Direction::Sent ? journal::EventKind::TransferSent
                                            : journal::EventKind::TransferReceived,
        record.timeUs, record.bytes);
  else if (record.direction == Direction::Sent)
    add(journal::EventKind::Sent, record.timeUs, record.bytes, record.text);
  else if (!record.bytes.empty())
    add(journal::EventKind::Received, record.timeUs, record.bytes);
}

void JournalController::notice(std::string_view text) {
  add(journal::EventKind::Notice, nowUs(), {}, text);
}

void JournalController::viewPaused(bool paused) {
  add(paused ? journal::EventKind::ViewPaused : journal::EventKind::ViewResumed, nowUs(), {});
}

void JournalController::add(journal::EventKind kind, long long timeUs, std::string_view bytes,
                            std::string_view text) {
  if (!m_writer.isOpen()) return;
  // Each accepted event restarts the single-shot timer, so a quiet link is flushed kFlushMs after
  // its last accepted event.
  if (m_writer.add(kind, timeUs, bytes, text)) m_flushTimer.start();
  if (m_writer.bufferFull()) {
    // A full buffer is written at once, with false unlike flushNow, and the pending timer is no
    // longer needed.
    report(m_writer.flush(false));
    m_flushTimer.stop();
    // flushed is emitted only if the file is still open after the flush.
    if (m_writer.isOpen()) emit flushed();
    constexpr std::uint64_t kPruneEvery = 64u << 20;
    // 64 MiB is 67108864 bytes: if the mark was at 10 MiB, pruning comes once written() reaches 74
    // MiB, and removeOldest moves the mark.
    if (m_writer.written() - m_writtenAtPrune >= kPruneEvery) removeOldest();
  }
}

void JournalController::flushNow() {
  m_flushTimer.stop();
  report(m_writer.flush(true));
  if (m_writer.isOpen()) emit flushed();
}

void JournalController::flushForReading() {
  // Without an open file this does nothing; the timer is left running.
  if (!m_writer.isOpen()) return;
  report(m_writer.flush(false));
}

void JournalController::removeOldest() {
  m_writtenAtPrune = m_writer.written();
  FolderListing listing = m_files.listFolder(m_settings.folder);
  // A folder that cannot be listed is left as it is, without a report.
  if (!listing.ok) return;
  // The current file's name is its path after the folder and the slash; it is empty when no file
  // is open.
  const std::string current = m_writer.isOpen() ? m_writer.path().substr(m_settings.folder.size() + 1) : "";
  // limitMiB in bytes: 100 becomes 104857600.
  const std::uint64_t bound = static_cast<std::uint64_t>(m_settings.limitMiB) << 20;
  for (const std::string& name : journal::filesToRemove(std::move(listing.files), current, bound))
    m_files.remove(m_settings.folder + "/" + name);
}

void JournalController::report(const FileResult& result) {
  if (result.ok) return;
  ++m_failures;
  // Any failure also cancels a pending timed flush.
  m_flushTimer.stop();
  // A folder that cannot be written stays so: told once, not at every connection.
  if (result.error == m_lastReported) return;
  m_lastReported = result.error;
  // The system's error text is read in the local 8-bit encoding.
  m_notifier.error(&m_window, tr("Журнал обмена не записан: %1").arg(QString::fromLocal8Bit(result.error)));
}
