#pragma once
// PortFactory: makes the port a name in the port chooser stands for. The
// name is what the user typed or picked ("USB0", "COM3", "pts/3", a path).
// A local device is resolved to its path (PortPath) and its port is made by
// the maker the platform hands in, so this file names no system class.
// Names of ports on the network ("host:port", "rfc2217://host:port") go to
// the network maker as typed; a factory without one answers them "not
// supported". A new kind of port is one more maker here.
// The program's factory comes from SystemPlatform; tests make one over a
// double. Made ports belong to the caller (SerialLink).

#include <functional>
#include <memory>
#include <string>

#include "platform/PortAnswer.h"
#include "platform/SerialPort.h"

class DeviceProbe;

struct MadePort {
  std::unique_ptr<SerialPort> port;  // empty when nothing could be made
  PortAnswer answer;                 // why not, when `port` is empty
};

class PortFactory {
 public:
  // Makes the port of one local device, given its path.
  using LocalMaker = std::function<std::unique_ptr<SerialPort>(const std::string& devicePath)>;

  // Makes the port of a serial server on the network, given its name.
  using NetworkMaker = std::function<std::unique_ptr<SerialPort>(const std::string& name)>;

  PortFactory(DeviceProbe& devices, LocalMaker makeLocal, NetworkMaker makeNetwork = {});

  MadePort make(const std::string& name) const;

 private:
  DeviceProbe& m_devices;
  LocalMaker m_makeLocal;
  NetworkMaker m_makeNetwork;
};
