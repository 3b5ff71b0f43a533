// The line requests of TcpPort: they travel as com-port commands; a raw
// connection carries no line signals at all.
#include <cerrno>
#include <cstring>

#include <QTimer>

#include "platform/TcpPort.h"

#include "core/Translate.h"

// Without a client (a raw connection) the answer is always "not supported" (ENOTTY), whatever the
// phase; with the com-port option, anything but an open, unended port gets EIO. Otherwise the
// request only queues its command in the client, and sendProtocol sends it, so done means sent,
// not answered.
PortAnswer TcpPort::lineRequest(const std::function<void(rfc2217::Client&)>& request) {
  if (!m_client)
    return PortAnswer::unsupported(
        translateText("TcpPort", "соединение TCP без RFC 2217 передаёт только байты, без линий порта"),
        ENOTTY);
  if (m_phase != Phase::Ready || m_ended) return PortAnswer::failed(std::strerror(EIO), EIO);
  request(*m_client);
  sendProtocol();
  return PortAnswer::done();
}

PortAnswer TcpPort::setDtr(bool on) {
  return lineRequest([on](rfc2217::Client& client) { client.requestDtr(on); });
}

PortAnswer TcpPort::setRts(bool on) {
  return lineRequest([on](rfc2217::Client& client) { client.requestRts(on); });
}

PortAnswer TcpPort::sendBreak(int milliseconds) {
  PortAnswer answer = lineRequest([](rfc2217::Client& client) { client.requestBreak(true); });
  if (!answer) return answer;
  // The break is marked only once the start request went out; the single-shot timer is made on the
  // first break and reused, and a new break restarts it, so only the last duration counts; a
  // negative one ends at once.
  m_breaking = true;
  if (!m_breakEnd) {
    m_breakEnd = std::make_unique<QTimer>();
    m_breakEnd->setSingleShot(true);
    QObject::connect(m_breakEnd.get(), &QTimer::timeout, [this] { endBreak(); });
  }
  m_breakEnd->start(std::max(milliseconds, 0));
  return answer;
}

void TcpPort::endBreak() {
  // Cleared before the request, so a port that failed meanwhile only loses the end request, whose
  // answer is dropped.
  if (!m_breaking) return;
  m_breaking = false;
  lineRequest([](rfc2217::Client& client) { client.requestBreak(false); });
}

PortAnswer TcpPort::modemLines(ModemLines& lines) {
  // The empty request only checks that the port is usable; the lines are the client's last known
  // state, not a fresh query.
  PortAnswer answer = lineRequest([](rfc2217::Client&) {});
  if (answer) lines = m_client->modemLines();
  return answer;
}

PortAnswer TcpPort::watchModemLines(std::function<void(const ModemLines&)> changed) {
  PortAnswer answer = lineRequest([](rfc2217::Client&) {});
  if (answer) m_modemChanged = std::move(changed);
  return answer;
}
