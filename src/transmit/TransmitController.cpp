#include "transmit/TransmitController.h"

#include <QDialog>
#include <utility>

#include "core/BusyGuard.h"
#include "platform/Clock.h"
#include "platform/Notifier.h"
#include "receive/LogView.h"
#include "receive/TrafficLog.h"
#include "receive/WeekClock.h"
#include "serial/SerialLink.h"
#include "transmit/ChecksumTemplates.h"
#include "transmit/PayloadEncoder.h"
#include "transmit/PortWriter.h"
#include "transmit/SendNotices.h"

TransmitController::TransmitController(SerialLink& link, PortWriter& writer, LogView& log,
                                       TrafficLog& traffic, Clock& clock, Notifier& notifier)
    : m_link(link), m_writer(writer), m_log(log), m_traffic(traffic), m_clock(clock), m_notifier(notifier) {}

void TransmitController::SendPortData(const std::string& line) {
  if (m_sendBusy) return;
  BusyGuard busy(m_sendBusy);
  if (!m_link.PortOpen()) {
    if (m_openPortError) m_notifier.showModal(m_openPortError);
    return;
  }
  // The tail is never sent on its own.
  if (line.empty()) return;
  transmit(line);
}

void TransmitController::transmit(const std::string& line) {
  emit lineAccepted(line);

  const OutputMode mode = m_log.outputMode();
  // Checksums are taken over the line actually being sent, whatever its
  // source, so a macro or file line carries its own checksum.
  const std::string tail = ConvAddStr(tailText ? tailText() : std::string(), line, mode);
  EncodedPayload payload = encodePayload(line, tail, mode);
  if (payload.unreadableAt) {
    m_traffic.notice(sendnotices::notAHexDigit(payload.echo, *payload.unreadableAt));
    return;
  }
  // Refused before its record: the log never shows a line that is not sent.
  if (!m_writer.admit(payload.bytes.size(), line)) return;
  m_traffic.record(TrafficRecord::sent(payload.bytes, payload.echo, WeekClockUs(m_clock.now())));

  SerialPort& port = m_link.port();
  if (m_writer.idle() && port.outputHeld() == 0) port.purgeInput();
  m_writer.send(std::move(payload.bytes), line);
}
