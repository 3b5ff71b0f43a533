/*
 * Uses the non-throwing std::filesystem::exists, so a failed query answers false.
 */
#include "platform/SystemDeviceProbe.h"

#include <filesystem>
#include <system_error>

bool SystemDeviceProbe::exists(const std::string& path) const {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}
