// Why PosixSerialPort could not open a device or apply line settings, as
// lastFailure() tells it: the path tried, the errno with its text and, on a
// permission refusal, the group that may use the device.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/PosixSerialPort.h"
#include "support/PermissionChecks.h"
#include "support/PtyPair.h"

namespace {

using Step = PortFailure::Step;

PortFailure failure(Step step, const std::string& path, int error, const std::string& group = "") {
  return {step, path, error, error != 0 ? std::strerror(error) : "", group};
}

// The group of the node as `ls -l` names it; empty when it has no name here.
std::string groupOf(const std::string& path) {
  struct stat node {};
  if (stat(path.c_str(), &node) != 0) return {};
  const group* entry = getgrgid(node.st_gid);
  return entry ? entry->gr_name : "";
}

TEST(PosixSerialPortFailure, AnOpenThatFailsSaysWhy) {
  EXPECT_EQ(PosixSerialPort("/dev/null").lastFailure(), PortFailure{});
  struct Case {
    const char* path;
    int error;
  };
  for (const Case c : {Case{"/dev/quorvane-no-such-port", ENOENT}, Case{"/dev/null", ENOTTY}}) {
    PosixSerialPort port{c.path};
    EXPECT_FALSE(port.open());
    EXPECT_EQ(port.lastFailure(), failure(Step::Open, c.path, c.error));
  }
  PtyPair device;
  PosixSerialPort holder{device.slavePath()};
  ASSERT_TRUE(holder.open());
  EXPECT_EQ(holder.lastFailure(), PortFailure{});
  PosixSerialPort second{device.slavePath()};
  // Root passes the exclusive flag and meets the lock; anyone else is
  // turned away by the flag. Either way the device is busy.
  EXPECT_FALSE(second.open());
  EXPECT_EQ(second.lastFailure(), failure(Step::Open, device.slavePath(), EBUSY));
  holder.close();
  EXPECT_TRUE(second.open());
  EXPECT_EQ(second.lastFailure(), PortFailure{}) << "a success forgets the earlier failure";
}

TEST(PosixSerialPortFailure, APermissionRefusalNamesTheGroupThatMayUseTheDevice) {
  struct Case {
    mode_t mode;
    bool groupMayUse;
  };
  // The test owns the pty, so with no rights for the owner it is refused
  // even where its group may read and write.
  const Case cases[] = {{0060, true}, {0040, false}, {0000, false}};
  PtyPair device;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(chmod(device.slavePath().c_str(), c.mode), 0);
    PosixSerialPort port{device.slavePath()};
    PermissionChecks asAUser;
    EXPECT_FALSE(port.open());
    EXPECT_EQ(port.lastFailure(), failure(Step::Open, device.slavePath(), EACCES,
                                          c.groupMayUse ? groupOf(device.slavePath()) : ""));
  }
}

TEST(PosixSerialPortFailure, RefusedSettingsAreTold) {
  PtyPair device;
  PosixSerialPort port{device.slavePath()};
  ASSERT_TRUE(port.open());
  // A pty keeps 8 data bits: the request is taken and read back different.
  EXPECT_FALSE(port.configure({9600, 7, 0}));
  EXPECT_EQ(port.lastFailure(), failure(Step::Settings, device.slavePath(), 0));
  EXPECT_TRUE(port.configure({9600, 8, 0}));
  EXPECT_EQ(port.lastFailure(), PortFailure{});
  device.hangUp();
  EXPECT_FALSE(port.configure({9600, 8, 0}));
  EXPECT_EQ(port.lastFailure(), failure(Step::Settings, device.slavePath(), EIO));
}

}  // namespace
