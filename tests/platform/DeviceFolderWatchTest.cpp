// The watch on a device folder and the port list read from one, on a
// temporary folder where the test makes and removes links to its own
// pseudo-terminals as the system makes device nodes and by-id links.
#include "platform/DeviceFolderWatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/SystemPortList.h"
#include "support/EventPump.h"
#include "support/IdleWakeUps.h"
#include "support/PtyPair.h"
#include "support/TempWorkDir.h"

namespace fs = std::filesystem;

namespace {

class DeviceFolderWatchTest : public ::testing::Test {
 protected:
  void startWatch() {
    watch = std::make_unique<DeviceFolderWatch>(dir.path(), [this] { ++changes; });
    ASSERT_TRUE(watch->watching());
  }
  bool told(int times) {
    return runEventsUntil([&] { return changes >= times; }) && changes == times;
  }
  // Runs the event loop past the time a burst needs to settle; what is told
  // by then has been told.
  void letSettle() {
    runEventsUntil([] { return false; }, 3 * DeviceFolderWatch::kSettleMs);
  }
  void link(const std::string& target, const std::string& at) { fs::create_symlink(target, dir.file(at)); }

  int argc = 1;
  char name[16] = "platform_tests";
  char* argv[1] = {name};
  QCoreApplication app{argc, argv};
  TempWorkDir dir;
  PtyPair first;
  PtyPair second;
  int changes = 0;
  std::unique_ptr<DeviceFolderWatch> watch;
};

TEST_F(DeviceFolderWatchTest, AnAdapterComingAndGoingIsToldOnceEach) {
  startWatch();
  // Plugged in: the node, then its links, in one burst.
  link(first.slavePath(), "ttyUSB0");
  fs::create_directories(dir.file("serial/by-id"));
  link("../../ttyUSB0", "serial/by-id/usb-Maker_Bridge_0042-if00-port0");
  EXPECT_TRUE(told(1));
  letSettle();
  EXPECT_EQ(changes, 1);

  // Unplugged: the links and the folders go with the node.
  fs::remove_all(dir.file("serial"));
  fs::remove(dir.file("ttyUSB0"));
  EXPECT_TRUE(told(2));

  // Files that are not ports come and go unnoticed.
  std::ofstream(dir.file("lock")) << "x";
  fs::create_directory(dir.file("input"));
  letSettle();
  EXPECT_EQ(changes, 2);
}

TEST_F(DeviceFolderWatchTest, FollowsByIdFoldersMadeAfterItStarted) {
  startWatch();
  fs::create_directory(dir.file("serial"));
  EXPECT_TRUE(told(1));
  fs::create_directory(dir.file("serial/by-id"));
  EXPECT_TRUE(told(2));
  link(first.slavePath(), "serial/by-id/usb-Maker_Bridge_0042-if00-port0");
  EXPECT_TRUE(told(3));

  // The folders go with the last adapter and come back with the next.
  fs::remove_all(dir.file("serial"));
  EXPECT_TRUE(told(4));
  fs::create_directories(dir.file("serial/by-id"));
  EXPECT_TRUE(told(5));
  link(second.slavePath(), "serial/by-id/usb-Other_Bridge_7-if00-port0");
  EXPECT_TRUE(told(6));
}

TEST_F(DeviceFolderWatchTest, TheIdleWatchWakesNobody) {
  startWatch();
  link(first.slavePath(), "ttyUSB0");
  ASSERT_TRUE(told(1));
  // A timer that kept ticking would wake the thread several times a
  // second; the watch sleeps in the system until the folder changes.
  EXPECT_LE(idleWakeUps(1000), 3);
  EXPECT_EQ(changes, 1);
}

TEST_F(DeviceFolderWatchTest, AFolderThatIsNotThereIsNotWatched) {
  DeviceFolderWatch missing(dir.file("none"), [this] { ++changes; });
  EXPECT_FALSE(missing.watching());
}

using FolderPortListTest = DeviceFolderWatchTest;

// A folder read as it stands: its "tty…" character devices and links to
// them are the ports, named by the links under serial/by-id.
TEST_F(FolderPortListTest, ListsTheTtyDevicesOfTheFolderWithTheirByIdNames) {
  link(first.slavePath(), "ttyUSB10");
  link(second.slavePath(), "ttyACM2");
  link(dir.file("missing"), "ttyUSB3");
  std::ofstream(dir.file("ttyNotADevice")) << "x";
  link(first.slavePath(), "console");
  fs::create_directories(dir.file("serial/by-id"));
  link("../../ttyUSB10", "serial/by-id/usb-Maker_Bridge_0042-if00-port0");
  link("../../gone", "serial/by-id/usb-Gone_1-if00-port0");

  SystemPortList list(dir.path());
  const PortListing listing = list.scan();
  EXPECT_TRUE(listing.available);
  ASSERT_EQ(listing.ports.size(), 2u);
  EXPECT_EQ(listing.ports[0].name, "ACM2");
  EXPECT_EQ(listing.ports[0].path, dir.file("ttyACM2"));
  EXPECT_EQ(listing.ports[0].byId, "");
  EXPECT_EQ(listing.ports[1].name, "USB10");
  EXPECT_EQ(listing.ports[1].byId, "usb-Maker_Bridge_0042-if00-port0");

  fs::remove_all(dir.file("serial"));
  fs::remove(dir.file("ttyUSB10"));
  fs::remove(dir.file("ttyACM2"));
  EXPECT_FALSE(list.scan().available);
}

TEST_F(FolderPortListTest, FollowsTheFolderUntilToldToStop) {
  SystemPortList list(dir.path());
  list.followChanges([this] { ++changes; });
  link(first.slavePath(), "ttyUSB0");
  EXPECT_TRUE(told(1));
  list.followChanges({});
  fs::remove(dir.file("ttyUSB0"));
  letSettle();
  EXPECT_EQ(changes, 1);
}

}  // namespace
