#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/SystemDeviceProbe.h"
#include "support/TempWorkDir.h"

namespace {

// Unlike a data file, a device path counts whatever it names: the chooser
// takes /dev/NAME when anything is there, so "pts" stays /dev/pts.
TEST(SystemDeviceProbeTest, AnythingAtThePathCountsExceptADanglingLink) {
  TempWorkDir dir;
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("/dev/null", "device-link");
  std::filesystem::create_symlink("nowhere", "dangling-link");

  struct Case {
    const char* path;
    bool exists;
  };
  const SystemDeviceProbe probe;
  for (const Case& c : {Case{"/dev/null", true}, Case{"device-link", true}, Case{"folder", true},
                        Case{"missing", false}, Case{"dangling-link", false}, Case{"", false}}) {
    EXPECT_EQ(probe.exists(c.path), c.exists) << c.path;
  }
}

}  // namespace
