#include "transmit/TransmitController.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

#include "core/BusyGuard.h"
#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "receive/LogEntry.h"
#include "receive/LogView.h"
#include "serial/SerialLink.h"
#include "transmit/ChecksumTemplates.h"
#include "transmit/PayloadEncoder.h"
#include "transmit/PortWriter.h"
#include "transmit/SendNotices.h"
#include "ui/TForm1.h"

TransmitController::TransmitController(TForm1& form, SerialLink& link, PortWriter& writer, LogView& log,
                                       Clock& clock, Notifier& notifier)
    : m_form(form), m_link(link), m_writer(writer), m_log(log), m_clock(clock), m_notifier(notifier) {}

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
  const std::string tail = ConvAddStr(Cp1251::fromUnicode(m_form.AddStrCmd->text()), line, mode);
  const EncodedPayload payload = encodePayload(line, tail, mode);
  if (payload.unreadableAt) {
    m_log.append(sendnotices::notAHexDigit(payload.echo, *payload.unreadableAt));
    return;
  }
  // Refused before its echo: the log never shows a line that is not sent.
  if (!m_writer.admit(payload.bytes.size(), line)) return;

  std::optional<LocalTime> stamp;
  if (m_form.VisTime->isChecked()) stamp = m_clock.now();
  const std::string entry = sentEntry(payload.echo, stamp);
  PacketStatistics& stats = m_log.statistics();
  if (m_log.passes(entry)) {
    m_log.append(entry);
    ++stats.TxPacketCount;
  }

  SerialPort& port = m_link.port();
  if (m_writer.idle() && port.outputHeld() == 0) port.purgeInput();
  m_log.countSent(static_cast<int>(payload.bytes.size()));
  m_writer.send(payload.bytes, line);
  m_log.labels().setText(m_form.LSend, QString::fromStdString(stats.sendLabel()));
}
