#include "transmit/TransmitController.h"

#include <QDialog>
#include <algorithm>
#include <utility>

#include "core/BusyGuard.h"
#include "platform/Clock.h"
#include "platform/Notifier.h"
#include "receive/LogView.h"
#include "receive/TrafficLog.h"
#include "receive/WeekClock.h"
#include "serial/SerialLink.h"
#include "transmit/CommandEncoder.h"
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

LineEncoding TransmitController::lineEncoding() const {
  return m_log.lineEncoding();
}

void TransmitController::setBreakMs(int ms) {
  m_breakMs = std::clamp(ms, 1, LineAction::kMaxBreakMs);
}

void TransmitController::transmit(const std::string& line) {
  emit lineAccepted(line);

  const OutputMode mode = m_log.outputMode();
  // Checksums are taken over the line actually being sent, whatever its
  // source, so a macro or file line carries its own checksum.
  EncodedCommand command = encodeCommand(line, tailText ? tailText() : std::string(), mode, m_breakMs);
  if (command.unreadableAt) {
    m_traffic.notice(sendnotices::notAHexDigit(command.echo, *command.unreadableAt));
    return;
  }
  // The writer names the line in its notices, which are the program's
  // Windows-1251 text.
  const LineEncoding encoding = lineEncoding();
  std::string named = encoding == LineEncoding::Cp1251 ? line : linetext::toCp1251(line, encoding);
  // Refused before its record: the log never shows a line that is not sent.
  if (!m_writer.admit(command.bytes.size(), named)) return;
  m_traffic.record(TrafficRecord::sent(command.bytes, command.echo, WeekClockUs(m_clock.now())));

  SerialPort& port = m_link.port();
  if (m_writer.idle() && port.outputHeld() == 0) port.purgeInput();
  m_writer.send(std::move(command.steps), std::move(named));
}
