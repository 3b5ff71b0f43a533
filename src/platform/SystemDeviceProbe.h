#pragma once
// SystemDeviceProbe: asks the file system, following links; a path that
// cannot be looked at (no permission on a folder) counts as absent.

#include "platform/DeviceProbe.h"

class SystemDeviceProbe : public DeviceProbe {
 public:
  bool exists(const std::string& path) const override;
};
