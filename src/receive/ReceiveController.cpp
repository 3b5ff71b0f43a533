#include "receive/ReceiveController.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <optional>

#include "platform/Clock.h"
#include "receive/LogEntry.h"
#include "receive/LogView.h"
#include "receive/PacketEnd.h"
#include "receive/SeparationTime.h"
#include "receive/WeekClock.h"
#include "serial/SerialLink.h"
#include "ui/Colors.h"
#include "ui/TForm1.h"
#include "ui/UpDownArrows.h"
#include "ui/WidgetColors.h"

ReceiveController::ReceiveController(TForm1& form, SerialLink& link, LogView& log, Clock& clock)
    : m_form(form), m_link(link), m_log(log), m_clock(clock) {
  // RxTimer only ever runs for the gap of bytes held; started once at
  // start-up, it wakes the engine once and stops.
  m_form.RxTimer->setSingleShot(true);
  connect(m_form.RxTimer, &QTimer::timeout, this, &ReceiveController::RxTimerTimer);
  connect(m_form.TimeOutRx, &UpDownArrows::stepped, this, &ReceiveController::TimeOutRxClick);
}

ReceiveController::~ReceiveController() {
  m_link.port().watchReadable(nullptr);
}

void ReceiveController::portOpened() {
  m_link.port().watchReadable([this] { RxTimerTimer(); });
  // Bytes held from before a close are handed over once their gap has
  // passed, without waiting for new ones: wake once from the event loop.
  m_form.RxTimer->start(0);
}

void ReceiveController::RxTimerTimer() {
  ++m_wakeUps;
  PacketAssembler::WakeInput in;
  in.portOpen = m_link.PortOpen();
  in.idleTimeoutMs = m_idleTimeoutMs;
  in.asciiMode = m_log.outputMode() == OutputMode::Ascii;
  // The totals count a read at once, so whatever the hand-over sends (the
  // after-answer step) already shows the bytes it answers.
  const PacketAssembler::Wake wake = m_assembler.wake(
      m_link.port(), in, [this] { return WeekClockUs(m_clock.now()); },
      [this](bool gapPassed) { ReadBufRxInLog(gapPassed); },
      [this](int got) {
        m_log.countReceived(got);
        if (bytesReceived) bytesReceived(m_assembler.pending().substr(m_assembler.RxLength() - got));
      });
  // What the wake gathered reaches the window and the file before the
  // event loop runs again.
  m_log.flush();
  if (wake.bytesRead > 0) ++m_readingWakeUps;
  if (wake.nextWakeMs >= 0)
    m_form.RxTimer->start(wake.nextWakeMs);
  else
    m_form.RxTimer->stop();
}

void ReceiveController::ReadBufRxInLog(bool gapPassed) {
  const std::string_view held = m_assembler.pending();
  if (held.empty()) return;
  const OutputMode mode = m_log.outputMode();
  if (!rendersHandOver(mode, gapPassed, held)) return;
  const std::string body = renderPacket(held, mode);
  m_assembler.clear();
  if (body.empty()) return;

  const LocalTime now = m_clock.now();
  std::optional<LocalTime> stamp;
  if (m_form.VisTime->isChecked()) stamp = now;
  const std::string entry = receivedEntry(body, stamp);
  if (m_log.passes(entry)) {
    PacketStatistics& stats = m_log.statistics();
    const bool gapsChanged = stats.recordReceived(WeekClockMs(now));
    m_log.labels().setText(m_form.LRead, QString::fromStdString(stats.readLabel()));
    if (gapsChanged) m_log.showGaps();
    m_log.gather(entry);
  }
  // The after-answer step acts only once the line is quiet; by then the
  // window and the log file hold the answer it acts on.
  if (m_link.port().bytesWaiting() <= 0) m_log.flush();
  emit packetRendered();
}

void ReceiveController::TimeOutRxClick(bool up) {
  setRxIdleTimeoutMs(stepSeparationTime(m_idleTimeoutMs, up));
}

void ReceiveController::setRxIdleTimeoutMs(int value) {
  m_idleTimeoutMs = value;
  // Bytes held wait for the new separation time, not the old one.
  if (m_assembler.RxLength() > 0 && m_link.PortOpen()) m_form.RxTimer->start(0);
  m_form.TimeOutAns->setText(QStringLiteral("TimeRX: %1").arg(value));
  setBackgroundColor(m_form.TimeOutAns, value != 0 ? colors::yellow() : colors::buttonFace());
}
