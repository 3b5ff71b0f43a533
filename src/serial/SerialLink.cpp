#include "serial/SerialLink.h"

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
  m_open = false;
  m_sleeper.sleepMs(5);
  MadePort made = m_factory.make(name);
  if (!made.port) return false;
  m_port = std::move(made.port);
  if (!m_port->open()) return false;
  m_config = settings;
  m_open = static_cast<bool>(m_port->configure(m_config));
  if (m_open) opened.notify();
  return m_open;
}

void SerialLink::ClosePort() {
  if (!m_open) return;
  closing.notify();
  m_port->purgeInput();
  m_port->close();
  m_open = false;
}

bool SerialLink::probe() {
  return m_open && m_port->alive();
}
