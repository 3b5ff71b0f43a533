#pragma once
// FakeDeviceProbe: the device paths a test says exist, and no others.

#include <set>
#include <string>

#include "platform/DeviceProbe.h"

class FakeDeviceProbe : public DeviceProbe {
 public:
  std::set<std::string> paths;
  bool exists(const std::string& path) const override { return paths.count(path) > 0; }
};
