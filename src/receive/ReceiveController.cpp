#include "receive/ReceiveController.h"

#include <QLabel>
#include <QTimer>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/Clock.h"
#include "receive/LogEntry.h"
#include "receive/LogView.h"
#include "receive/PacketEnd.h"
#include "receive/SeparationTime.h"
#include "receive/TrafficLog.h"
#include "receive/WeekClock.h"
#include "serial/SerialLink.h"
#include "ui/Colors.h"
#include "ui/TopBar.h"
#include "ui/UpDownArrows.h"
#include "ui/WidgetColors.h"

ReceiveController::ReceiveController(LogControls& bar, SerialLink& link, LogView& log, TrafficLog& traffic,
                                     Clock& clock)
    : m_bar(bar), m_rxTimer(new QTimer(this)), m_link(link), m_log(log), m_traffic(traffic), m_clock(clock) {
  m_rxTimer->setObjectName("RxTimer");
  m_rxTimer->setInterval(1);
  m_rxTimer->setTimerType(Qt::PreciseTimer);
  // RxTimer only ever runs for the gap of bytes held; started once at
  // start-up, it wakes the engine once and stops.
  m_rxTimer->setSingleShot(true);
  connect(m_rxTimer, &QTimer::timeout, this, &ReceiveController::RxTimerTimer);
  connect(m_bar.TimeOutRx, &UpDownArrows::stepped, this, &ReceiveController::TimeOutRxClick);
}

ReceiveController::~ReceiveController() {
  m_link.port().watchReadable(nullptr);
}

void ReceiveController::wakeSoon() {
  m_rxTimer->start();
}

void ReceiveController::portOpened() {
  m_link.port().watchReadable([this] { RxTimerTimer(); });
  // Bytes held from before a close are handed over once their gap has
  // passed, without waiting for new ones: wake once from the event loop.
  m_rxTimer->start(0);
}

void ReceiveController::divert(std::function<void(std::string_view)> sink) {
  if (sink && !m_divert && m_assembler.RxLength() > 0) {
    // Whatever the rules still held ends its packet before the transfer.
    const std::string_view held = m_assembler.pending();
    m_traffic.record(TrafficRecord::packetEnded(held, WeekClockUs(m_clock.now()), true));
    m_assembler.clear();
    m_traffic.flush();
  }
  m_divert = std::move(sink);
  m_rxTimer->stop();
  // Bytes that came meanwhile go where they now belong.
  if (m_link.PortOpen()) m_rxTimer->start(0);
}

void ReceiveController::readForSink() {
  std::array<char, 16384> buffer;
  for (;;) {
    const int got = m_link.port().read(buffer.data(), static_cast<int>(buffer.size()));
    if (got <= 0) break;
    ++m_readingWakeUps;
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
    m_traffic.record(TrafficRecord::readInTransfer(bytes, WeekClockUs(m_clock.now())));
    // The sink may end the transfer and give the input back: it runs from
    // a copy of itself.
    if (!m_divert) break;
    const std::function<void(std::string_view)> sink = m_divert;
    sink(bytes);
  }
  m_traffic.flush();
}

void ReceiveController::RxTimerTimer() {
  ++m_wakeUps;
  if (m_divert) {
    if (m_link.PortOpen()) readForSink();
    return;
  }
  PacketAssembler::WakeInput in;
  in.portOpen = m_link.PortOpen();
  in.idleTimeoutMs = m_idleTimeoutMs;
  in.asciiMode = m_log.outputMode() == OutputMode::Ascii;
  // Every read is recorded at once, so whatever the hand-over sends (the
  // after-answer step) already counts the bytes it answers.
  const PacketAssembler::Wake wake = m_assembler.wake(
      m_link.port(), in, [this] { return WeekClockUs(m_clock.now()); },
      [this](bool gapPassed) { ReadBufRxInLog(gapPassed); }, [this](int got) { bytesRead(got); });
  // What the wake gathered reaches the window and the file before the
  // event loop runs again.
  m_traffic.flush();
  if (wake.bytesRead > 0) ++m_readingWakeUps;
  if (wake.nextWakeMs >= 0)
    m_rxTimer->start(wake.nextWakeMs);
  else
    m_rxTimer->stop();
}

void ReceiveController::bytesRead(int got) {
  const std::string_view held = m_assembler.pending();
  m_traffic.record(
      TrafficRecord::read(held.substr(held.size() - static_cast<std::size_t>(got)), m_assembler.stepUs()));
}

void ReceiveController::ReadBufRxInLog(bool gapPassed) {
  const std::string_view held = m_assembler.pending();
  if (held.empty()) return;
  const OutputMode mode = m_log.outputMode();
  if (!rendersHandOver(mode, gapPassed, held)) return;
  const bool answered = !rendersNothing(held, mode);
  m_traffic.record(TrafficRecord::packetEnded(held, m_assembler.stepUs(), gapPassed));
  m_assembler.clear();
  if (!answered) return;
  // The after-answer step acts only once the line is quiet; by then the
  // window and the log file hold the answer it acts on. The step that
  // ended the packet may already have found the line quiet.
  if (m_assembler.RxQueueCount() <= 0 || m_assembler.queueEmptied() || m_link.port().bytesWaiting() <= 0)
    m_traffic.flush();
  emit packetRendered();
}

void ReceiveController::TimeOutRxClick(bool up) {
  setRxIdleTimeoutMs(stepSeparationTime(m_idleTimeoutMs, up));
}

void ReceiveController::setRxIdleTimeoutMs(int value) {
  m_idleTimeoutMs = value;
  // Bytes held wait for the new separation time, not the old one.
  if (m_assembler.RxLength() > 0 && m_link.PortOpen()) m_rxTimer->start(0);
  m_bar.TimeOutAns->setText(QStringLiteral("TimeRX: %1").arg(value));
  setBackgroundColor(m_bar.TimeOutAns, value != 0 ? colors::yellow() : colors::buttonFace());
  emit separationChanged(value);
}
