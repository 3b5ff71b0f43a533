#include "serial/SerialLink.h"

#include <cerrno>
#include <cstring>

#include "platform/PortFactory.h"
#include "platform/Sleeper.h"
#include "serial/NoPort.h"

SerialLink::SerialLink(PortFactory& factory, Sleeper& sleeper)
    : m_factory(factory), m_sleeper(sleeper), m_port(std::make_unique<NoPort>()) {}

SerialLink::~SerialLink() = default;

bool SerialLink::OpenPort(const std::string& name, const LineSettings& settings) {
  // Release whatever an earlier open left behind (a device whose settings were
  // refused, or one that went away): holding it would keep the device busy
  // and make the open below fail.
  if (m_port->isHeld()) {
    closing.notify();
    m_port->close();
  }
  m_openedFrom = m_state;
  setState(LinkState::Opening);
  const unsigned attempt = ++m_attempt;
  m_sleeper.sleepMs(5);
  MadePort made = m_factory.make(name);
  if (!made.port) {
    m_failure = {PortFailure::Step::Open, name, made.answer.error, made.answer.reason, {}};
    setState(failedState());
    return false;
  }
  m_port = std::move(made.port);
  if (!m_port->open()) {
    m_failure = m_port->lastFailure();
    setState(failedState());
    return false;
  }
  m_config = settings;
  if (!m_port->configure(m_config)) {
    m_failure = m_port->lastFailure();
    setState(failedState());
    return false;
  }
  // A local device is ready here and now; a port on the network says so
  // from the event loop once it has connected, while the link stays Opening.
  m_port->whenReady([this, attempt](const PortAnswer& answer) {
    if (attempt != m_attempt || m_state != LinkState::Opening) return;
    m_failure = m_port->lastFailure();
    setState(answer ? LinkState::Open : failedState());
  });
  return PortOpen();
}

LinkState SerialLink::failedState() const {
  // A failed Connect leaves the link closed; a failed reopen waits for the
  // next one.
  return m_openedFrom == LinkState::Closed ? LinkState::Closed : LinkState::WaitingToReopen;
}

PortAnswer SerialLink::reconfigure(const LineSettings& settings) {
  if (!PortOpen()) return PortAnswer::failed(std::strerror(EBADF), EBADF);
  PortAnswer answer = m_port->configure(settings);
  if (answer) {
    m_config = settings;
    return answer;
  }
  // The device may have taken part of the request before refusing the
  // rest: the settings that worked go back on.
  m_port->configure(m_config);
  return answer;
}

void SerialLink::ClosePort() {
  if (PortOpen()) release();
  // A connection still being made is abandoned.
  if (m_state == LinkState::Opening) m_port->close();
  ++m_attempt;
  setState(LinkState::Closed);
}

bool SerialLink::probe() {
  return PortOpen() && m_port->alive();
}

void SerialLink::dropOut() {
  if (!PortOpen()) return;
  release();
  setState(LinkState::Lost);
}

void SerialLink::stopReopening() {
  if (m_state == LinkState::WaitingToReopen) setState(LinkState::Lost);
}

bool SerialLink::connectionWanted() const {
  switch (m_state) {
    case LinkState::Closed:
      return false;
    case LinkState::Opening:
      return m_openedFrom != LinkState::Closed;
    case LinkState::Open:
    case LinkState::Lost:
    case LinkState::WaitingToReopen:
      return true;
  }
  return false;
}

void SerialLink::release() {
  closing.notify();
  m_port->purgeInput();
  m_port->close();
}

void SerialLink::setState(LinkState state) {
  if (state == m_state) return;
  m_state = state;
  stateChanged.notify(state);
}
