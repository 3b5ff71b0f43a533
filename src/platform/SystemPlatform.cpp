/*
 * Owns one instance of each system service inside a single heap-allocated Services bundle and
 * hands out references to them, which stay valid for as long as the SystemPlatform lives.
 */
#include "platform/SystemPlatform.h"

#include "platform/CursorPointerPosition.h"
#include "platform/DialogNotifier.h"
#include "platform/PortFactory.h"
#include "platform/PosixFileStore.h"
#include "platform/PosixSerialPort.h"
#include "platform/SystemClock.h"
#include "platform/SystemDeviceProbe.h"
#include "platform/SystemPortList.h"
#include "platform/TcpPort.h"
#include "platform/ThreadSleeper.h"

// Members are built in declaration order, so devices exists before portFactory, which is given a
// reference to it along with makers for serial ports from a path and TCP ports from a name;
// reordering would hand the factory an unbuilt probe.
struct SystemPlatform::Services {
  SystemDeviceProbe devices;
  PortFactory portFactory{devices,
                          [](const std::string& path) { return std::make_unique<PosixSerialPort>(path); },
                          [](const std::string& name) { return std::make_unique<TcpPort>(name); }};
  SystemPortList ports;
  SystemClock clock;
  ThreadSleeper sleeper;
  CursorPointerPosition pointer;
  DialogNotifier notifier;
  PosixFileStore files;
};

SystemPlatform::SystemPlatform() : m_services(std::make_unique<Services>()) {}
SystemPlatform::~SystemPlatform() = default;

PortFactory& SystemPlatform::portFactory() {
  return m_services->portFactory;
}
PortList& SystemPlatform::ports() {
  return m_services->ports;
}
Clock& SystemPlatform::clock() {
  return m_services->clock;
}
Sleeper& SystemPlatform::sleeper() {
  return m_services->sleeper;
}
PointerPosition& SystemPlatform::pointer() {
  return m_services->pointer;
}
Notifier& SystemPlatform::notifier() {
  return m_services->notifier;
}
FileStore& SystemPlatform::files() {
  return m_services->files;
}
