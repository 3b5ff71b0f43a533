#include "transmit/PortWriter.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/BusyGuard.h"
#include "platform/Clock.h"
#include "receive/TrafficLog.h"
#include "serial/SerialLink.h"
#include "transmit/SendNotices.h"

PortWriter::PortWriter(SerialLink& link, TrafficLog& traffic, Clock& clock)
    : m_link(link), m_traffic(traffic), m_clock(clock) {
  m_stall.setSingleShot(true);
  connect(&m_stall, &QTimer::timeout, this, &PortWriter::stallTimerRanOut);
  // A wait of 100 ms is not one of 95: a coarse timer may come early.
  m_wake.setSingleShot(true);
  m_wake.setTimerType(Qt::PreciseTimer);
  connect(&m_wake, &QTimer::timeout, this, &PortWriter::wake);
}

PortWriter::~PortWriter() {
  stopWaiting();
}

void PortWriter::portClosing() {
  // Before the port lets the device go, while its output can still be
  // counted.
  abandon(Cut::Closed, m_link.port().outputHeld());
}

void PortWriter::programClosing() {
  const bool open = m_link.PortOpen();
  abandon(Cut::ProgramClosed, open ? m_link.port().outputHeld() : 0);
}

bool PortWriter::admit(size_t bytes, const std::string& line) {
  if (m_queue.fits(bytes)) return true;
  const long long total = static_cast<long long>(bytes);
  const QString why = QCoreApplication::translate("PortWriter", "очередь передачи заполнена (%1 МиБ)")
                          .arg(OutgoingQueue::kMaxPendingBytes / (1024 * 1024));
  m_traffic.notice(sendnotices::notSent(line, total, total, why));
  return false;
}

void PortWriter::send(std::vector<SendStep> steps, std::string line, int owner) {
  size_t size = 0;
  for (const SendStep& step : steps) size += step.bytes.size();
  if (!admit(size, line)) return;
  m_queue.push(std::move(steps), std::move(line), owner);
  pump();
}

long long PortWriter::withdraw(int owner) {
  const OutgoingQueue::Withdrawn taken = m_queue.withdraw(owner);
  // Whatever the writer waited for (room, the line, a wait) was for the
  // line taken back: the next one starts afresh.
  if (taken.frontTaken) {
    stopWaiting();
    pump();
  }
  return taken.bytes;
}

void PortWriter::portWritable() {
  pump();
}

void PortWriter::portStalled() {
  abandon(Cut::Stalled, 0);
}

void PortWriter::stallTimerRanOut() {
  // The limit is not set again with every write the port takes (a wake of
  // the port can come for every few kilobytes): it is looked at when it
  // runs out, and goes on for what is left of it after the last byte taken.
  if (m_wait == Wait::Room && m_sinceTaken.isValid()) {
    const long long left = roomLimitMs() - m_sinceTaken.elapsed();
    if (left > 0) {
      m_stall.start(static_cast<int>(left));
      return;
    }
  }
  portStalled();
}

int PortWriter::stallLimitMs() {
  if (!m_stall.isActive()) return -1;
  return m_wait == Wait::Room ? roomLimitMs() : m_stall.interval();
}

int PortWriter::roomLimitMs() {
  return OutgoingQueue::stallLimitMs(m_queue.pendingBytes() + m_link.port().outputHeld(),
                                     m_link.PortConfig().baudRate);
}

void PortWriter::wake() {
  m_wake.stop();
  if (m_wait == Wait::Line || m_wait == Wait::Hold) m_wait = Wait::None;
  pump();
}

void PortWriter::pump() {
  ++m_pumps;
  // A report in the log may run a nested event loop, in which the port or
  // a new send asks again: the pass under way does it.
  if (m_working) {
    m_workAgain = true;
    return;
  }
  BusyGuard working(m_working);
  do {
    m_workAgain = false;
    work();
  } while (m_workAgain);
}

void PortWriter::work() {
  // Asleep on the timer: it wakes the writer.
  if (m_wait == Wait::Line || m_wait == Wait::Hold) return;
  SerialPort& port = m_link.port();
  QElapsedTimer run;
  for (;;) {
    const long long before = m_queue.pendingBytes();
    const OutgoingQueue::PumpResult result = m_queue.pump(port);
    if (result.failed) {
      abandon(Cut::Failed, 0);
      return;
    }
    m_unsettled = std::min(m_unsettled + result.taken, kTransmitterBytes);
    if (result.taken > 0) {
      m_sinceWrite.start();
      m_sinceTaken.start();
    }
    if (m_queue.empty()) {
      stopWaiting();
      emit drained();
      return;
    }
    if (before >= kRunningLowBytes && m_queue.pendingBytes() < kRunningLowBytes) emit runningLow();
    const std::optional<LineAction> action = m_queue.nextAction();
    if (!action) {
      if (keepWriting(run)) continue;
      waitForRoom();
      return;
    }
    if (m_wait == Wait::Room) stopWaiting();
    if (!lineQuiet()) return;
    const long long cuts = m_cuts;
    const int holdMs = carryOut(*action);
    // Disconnected while the log took the mark: nothing is left to hold.
    if (m_cuts != cuts) return;
    if (holdMs > 0) {
      sleep(Wait::Hold, holdMs);
      return;
    }
  }
}

bool PortWriter::keepWriting(QElapsedTimer& run) {
  if (m_queue.pendingBytes() < kLongRunBytes) return false;
  if (!run.isValid()) {
    run.start();
  } else if (run.elapsed() >= kLongRunMs) {
    return false;
  }
  return m_link.port().awaitWritable(kRoomWaitUs);
}

void PortWriter::waitForRoom() {
  // The stall limit runs from the last byte the port took, and covers what
  // is left here and in the driver.
  if (m_wait == Wait::Room) return;
  m_link.port().watchWritable([this] { portWritable(); });
  m_wait = Wait::Room;
  if (!m_sinceTaken.isValid()) m_sinceTaken.start();
  m_stall.start(roomLimitMs());
}

bool PortWriter::lineQuiet() {
  SerialPort& port = m_link.port();
  const int baud = m_link.PortConfig().baudRate;
  const int held = port.outputHeld();
  if (held > 0) {
    // The stall limit runs from the last byte the line sent.
    if (m_lastHeld < 0 || held < m_lastHeld)
      m_stall.start(OutgoingQueue::stallLimitMs(m_queue.pendingBytes() + held, baud));
    m_lastHeld = held;
    sleep(Wait::Line, std::clamp(OutgoingQueue::lineTimeMs(held, baud), 1, kLongestLineLookMs));
    return false;
  }
  m_stall.stop();
  m_lastHeld = -1;
  if (m_unsettled > 0) {
    const int ms = std::max(OutgoingQueue::lineTimeMs(m_unsettled, baud), 1);
    m_quietAfterUs = OutgoingQueue::lineTimeUs(m_unsettled, baud);
    m_unsettled = 0;
    sleep(Wait::Line, ms);
    return false;
  }
  return true;
}

int PortWriter::carryOut(const LineAction& action) {
  SerialPort& port = m_link.port();
  PortAnswer answer;
  int holdMs = 0;
  switch (action.kind) {
    case LineAction::Kind::Dtr:
      answer = port.setDtr(action.value != 0);
      break;
    case LineAction::Kind::Rts:
      answer = port.setRts(action.value != 0);
      break;
    case LineAction::Kind::Break:
      answer = port.sendBreak(action.value);
      // The port ends the break on a timer of its own, which may come a
      // twentieth late; the next byte waits for it.
      if (answer) holdMs = action.value + action.value / 20 + 1;
      break;
    case LineAction::Kind::Wait: {
      // The line has been quiet since its last bytes left: that much of the
      // wait has passed already (to the nearest millisecond).
      const long long quietUs =
          m_sinceWrite.isValid() ? m_sinceWrite.nsecsElapsed() / 1000 - m_quietAfterUs : 0;
      holdMs = static_cast<int>(
          std::max<long long>(0, (action.value * 1000LL - std::max(quietUs, 0LL) + 500) / 1000));
      m_sinceWrite.invalidate();
      break;
    }
  }
  const bool report = !answer && m_queue.firstRefusal();
  const std::string line = report ? m_queue.frontLine() : std::string();
  // The queue moves on before the log hears of it: the log may run a
  // nested event loop.
  m_queue.actionDone();
  if (answer && action.changesLine())
    m_traffic.lineAction(sendnotices::lineActionMark(action), m_clock.now());
  if (report) m_traffic.notice(sendnotices::actionRefused(line, action, answer));
  return holdMs;
}

void PortWriter::sleep(Wait why, int ms) {
  m_wait = why;
  m_wake.start(ms);
}

void PortWriter::stopWaiting() {
  m_stall.stop();
  m_wake.stop();
  m_lastHeld = -1;
  const bool watching = m_wait == Wait::Room;
  m_wait = Wait::None;
  if (watching) m_link.port().watchWritable(nullptr);
}

void PortWriter::abandon(Cut why, int discardedByDriver) {
  stopWaiting();
  ++m_cuts;
  m_unsettled = 0;
  const std::vector<OutgoingQueue::Abandoned> cuts = m_queue.abandon(discardedByDriver);
  QString reason;
  switch (why) {
    case Cut::Closed:
      reason = QCoreApplication::translate("PortWriter", "порт закрыт");
      break;
    case Cut::Failed:
      reason = QCoreApplication::translate("PortWriter", "ошибка записи в порт");
      break;
    case Cut::Stalled:
      reason = QCoreApplication::translate("PortWriter", "устройство не принимает данные");
      break;
    case Cut::ProgramClosed:
      reason = QCoreApplication::translate("PortWriter", "программа закрыта");
      break;
  }
  for (const OutgoingQueue::Abandoned& cut : cuts)
    m_traffic.notice(sendnotices::notSent(cut.line, cut.unsent, cut.total, reason, cut.actionsLeft));
  emit drained();
}
