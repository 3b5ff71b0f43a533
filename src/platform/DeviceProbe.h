#pragma once
// DeviceProbe: whether something answers to a device path, for resolving a
// typed port name ("pts/3" is /dev/pts/3 when that exists, else
// /dev/ttypts/3). Anything there counts, device, link or folder, unlike
// FileStore::exists, which asks for a data file.
// Implementation: SystemDeviceProbe.

#include <string>

class DeviceProbe {
 public:
  virtual ~DeviceProbe() = default;
  virtual bool exists(const std::string& path) const = 0;
};
