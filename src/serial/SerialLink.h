#pragma once
// SerialLink: the one serial port of the program and its line settings.
//
// The link owns its port. Each OpenPort lets the port held from before go
// and has the PortFactory make a new one from the name the user typed or
// picked, so the kind of port follows the name. Until the first open, and
// whenever a name made no port, port() is a stand-in that holds nothing.
// PortOpen is on from a successful open and configuration until the port is
// closed or a configuration is refused. A refused configuration leaves the
// device held but not open; the next OpenPort releases it first. The last
// settings applied stay in PortConfig. The connection supervisor asks
// probe(), the port's own liveness check, once a second.
// Called by the connection controller; the send and receive paths use port()
// while PortOpen is on.

#include <memory>
#include <string>

#include "core/Signal.h"
#include "platform/SerialPort.h"

class PortFactory;
class Sleeper;

class SerialLink {
 public:
  SerialLink(PortFactory& factory, Sleeper& sleeper);
  ~SerialLink();
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  // Opens the port `name` stands for with the given settings. True when
  // open and configured.
  bool OpenPort(const std::string& name, const LineSettings& settings);
  // Abandons what the send path still has (through `closing`), discards
  // unread input and closes the port if it is open; otherwise does nothing.
  void ClosePort();
  // True while the port is open and its liveness check says it still works.
  bool probe();

  bool PortOpen() const { return m_open; }
  const LineSettings& PortConfig() const { return m_config; }
  SerialPort& port() { return *m_port; }

  // Just before the link lets a held device go (ClosePort, or a new open
  // releasing it), while its output can still be counted: the send path
  // abandons what has not gone out.
  Signal<> closing;
  // OpenPort has opened and configured the port: the receive path starts
  // watching it for input.
  Signal<> opened;

 private:
  PortFactory& m_factory;
  Sleeper& m_sleeper;
  std::unique_ptr<SerialPort> m_port;
  LineSettings m_config;
  bool m_open = false;
};
