/*
 * Sends a chooser name to one of two makers, by the kind portKind gives it. Network names go to
 * the network maker as typed. Local names are first resolved to a device path, with the device
 * probe answering whether /dev/NAME exists.
 */
#include "platform/PortFactory.h"

#include <utility>

#include "core/Translate.h"
#include "platform/DeviceProbe.h"
#include "platform/PortPath.h"

PortFactory::PortFactory(DeviceProbe& devices, LocalMaker makeLocal, NetworkMaker makeNetwork)
    : m_devices(devices), m_makeLocal(std::move(makeLocal)), m_makeNetwork(std::move(makeNetwork)) {}

MadePort PortFactory::make(const std::string& name) const {
  // The empty name is checked first because portKind would count it as a local device.
  if (name.empty()) return {nullptr, PortAnswer::failed(translateText("PortFactory", "порт не выбран"))};
  switch (portKind(name)) {
    case PortKind::LocalDevice:
      break;
    case PortKind::TcpServer:
    case PortKind::Rfc2217Server:
      if (!m_makeNetwork)
        return {nullptr,
                PortAnswer::unsupported(translateText("PortFactory", "порты в сети не поддерживаются"))};
      return {m_makeNetwork(name), {}};
  }
  const auto exists = [this](const std::string& path) { return m_devices.exists(path); };
  return {m_makeLocal(resolvePortPath(name, exists)), {}};
}
