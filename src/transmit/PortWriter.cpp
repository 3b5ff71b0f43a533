#include "transmit/PortWriter.h"

#include <vector>

#include "receive/TrafficLog.h"
#include "serial/SerialLink.h"
#include "transmit/SendNotices.h"

PortWriter::PortWriter(SerialLink& link, TrafficLog& traffic) : m_link(link), m_traffic(traffic) {
  m_stall.setSingleShot(true);
  connect(&m_stall, &QTimer::timeout, this, &PortWriter::portStalled);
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
  const QString why = QStringLiteral("очередь передачи заполнена (%1 МиБ)")
                          .arg(OutgoingQueue::kMaxPendingBytes / (1024 * 1024));
  m_traffic.notice(sendnotices::notSent(line, total, total, why));
  return false;
}

void PortWriter::send(std::string bytes, std::string line) {
  if (!admit(bytes.size(), line)) return;
  m_queue.push(std::move(bytes), std::move(line));
  pump();
}

void PortWriter::portWritable() {
  pump();
}

void PortWriter::portStalled() {
  abandon(Cut::Stalled, 0);
}

void PortWriter::pump() {
  ++m_pumps;
  SerialPort& port = m_link.port();
  const OutgoingQueue::PumpResult result = m_queue.pump(port);
  if (result.failed) {
    abandon(Cut::Failed, 0);
    return;
  }
  if (m_queue.empty()) {
    stopWaiting();
    emit drained();
    return;
  }
  // The stall limit runs from the last byte the port took, and covers what
  // is left here and in the driver.
  const bool wasWaiting = m_waiting;
  if (!m_waiting) port.watchWritable([this] { portWritable(); });
  m_waiting = true;
  if (!wasWaiting || result.taken > 0)
    m_stall.start(OutgoingQueue::stallLimitMs(m_queue.pendingBytes() + port.outputHeld(),
                                              m_link.PortConfig().baudRate));
}

void PortWriter::stopWaiting() {
  m_stall.stop();
  if (!m_waiting) return;
  m_waiting = false;
  m_link.port().watchWritable(nullptr);
}

void PortWriter::abandon(Cut why, int discardedByDriver) {
  stopWaiting();
  const std::vector<OutgoingQueue::Abandoned> cuts = m_queue.abandon(discardedByDriver);
  QString reason;
  switch (why) {
    case Cut::Closed:
      reason = QStringLiteral("порт закрыт");
      break;
    case Cut::Failed:
      reason = QStringLiteral("ошибка записи в порт");
      break;
    case Cut::Stalled:
      reason = QStringLiteral("устройство не принимает данные");
      break;
    case Cut::ProgramClosed:
      reason = QStringLiteral("программа закрыта");
      break;
  }
  for (const OutgoingQueue::Abandoned& cut : cuts)
    m_traffic.notice(sendnotices::notSent(cut.line, cut.unsent, cut.total, reason));
  emit drained();
}
