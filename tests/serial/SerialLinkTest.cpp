/*
 * SerialLink is tested over doubles: a PortFactory whose maker records each device path and hands
 * out a FakeSerialPort, a sleeper that records waits, and a device probe whose list resolves short
 * names. The tests cover open, configure and close, refused settings that keep the device held
 * until the next open, liveness probes, how names map to devices, the LinkState values published
 * through stateChanged, the closing hook that runs while the device is still held, and the order
 * of line signals and bytes on the port.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "doubles/FakeDeviceProbe.h"
#include "doubles/FakeSerialPort.h"
#include "doubles/FakeSleeper.h"
#include "platform/PortFactory.h"
#include "serial/SerialLink.h"

namespace {

// Members are built in declaration order: the factory captures devices and this, and the link
// needs factory and sleeper, so these come before the link.
struct SerialLinkTest : ::testing::Test {
  FakeSerialPort port;
  FakeSleeper sleeper;
  FakeDeviceProbe devices;
  std::vector<std::string> made;  // the device of every port made
  PortFactory factory{devices, [this](const std::string& path) {
                        made.push_back(path);
                        // Every call is recorded in made before the fake hands out its port for
                        // that path.
                        return port.portFor(path);
                      }};
  SerialLink link{factory, sleeper};
  const LineSettings settings{9600, 8, 0};

  // Only this device exists, so any other path fails to open.
  SerialLinkTest() { port.existingPaths = {"/dev/ttyUSB0"}; }
};

TEST_F(SerialLinkTest, OpensConfiguresAndClosesAfterWaitingBeforeTheOpen) {
  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  EXPECT_TRUE(link.PortOpen());
  EXPECT_EQ(link.PortConfig(), settings);
  // The link waits once, for 5, before the open, and applies the settings exactly once.
  EXPECT_EQ(sleeper.waits, std::vector<int>{5});
  ASSERT_EQ(port.applied.size(), 1u);

  link.ClosePort();
  EXPECT_FALSE(link.PortOpen());
  EXPECT_FALSE(port.isHeld());
  // Closing releases the device and purges pending input once.
  EXPECT_EQ(port.inputPurgeCount, 1);
}

TEST_F(SerialLinkTest, EmptyOrMissingNameFailsWithoutTouchingTheDevice) {
  EXPECT_FALSE(link.OpenPort("", settings));
  EXPECT_FALSE(link.OpenPort("/dev/ttyUSB9", settings));
  EXPECT_FALSE(link.PortOpen());
  // Neither an empty name nor a missing device reaches the fake's open.
  EXPECT_EQ(port.openCount, 0);
}

TEST_F(SerialLinkTest, RefusedSettingsHoldTheDeviceUntilTheNextOpenReleasesIt) {
  // Stop code 1 is refused, so the open below fails after the device was already opened.
  port.accepts = [](const LineSettings& s) { return s.stopBitsCode != 1; };
  EXPECT_FALSE(link.OpenPort("/dev/ttyUSB0", {9600, 8, 1}));
  EXPECT_FALSE(link.PortOpen());
  EXPECT_TRUE(port.isHeld());

  link.ClosePort();  // not open: nothing happens
  EXPECT_TRUE(port.isHeld());
  EXPECT_EQ(port.closeCount, 0);

  EXPECT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  // The next open first closes the still-held device, then opens it again: one close, two opens.
  EXPECT_EQ(port.closeCount, 1);
  EXPECT_EQ(port.openCount, 2);
  EXPECT_TRUE(link.PortOpen());
}

TEST_F(SerialLinkTest, TheClosingHookRunsWhileTheDeviceIsStillHeld) {
  std::vector<bool> heldAtHook;
  // The hook records whether the device is held when it runs, to prove it runs before release.
  const Subscription hook = link.closing.connect([&] { heldAtHook.push_back(port.isHeld()); });
  link.ClosePort();
  EXPECT_TRUE(heldAtHook.empty()) << "nothing open, nothing to close";

  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  link.ClosePort();
  EXPECT_EQ(heldAtHook, std::vector<bool>{true});

  // A refused configuration leaves the device held; the next open lets it go.
  port.accepts = [](const LineSettings&) { return false; };
  EXPECT_FALSE(link.OpenPort("/dev/ttyUSB0", settings));
  port.accepts = [](const LineSettings&) { return true; };
  EXPECT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  // The held device is released by the next open without the hook running a second time.
  EXPECT_EQ(heldAtHook, (std::vector<bool>{true, true}));
}

TEST_F(SerialLinkTest, ProbeAsksThePortsLivenessAndLeavesTheLineAlone) {
  EXPECT_FALSE(link.probe()) << "nothing open yet";
  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  EXPECT_TRUE(link.probe());
  // Probing only asks whether the port is alive; the unplugged fake answers false and nothing new
  // is applied.
  port.unplugged = true;
  EXPECT_FALSE(link.probe());
  EXPECT_EQ(port.applied, std::vector<LineSettings>{settings})
      << "the settings are applied once, at the open";
}

TEST_F(SerialLinkTest, EveryOpenMakesAPortForTheNameAndANetworkNameMakesNone) {
  // The probe lists pts/3, so that short name resolves under /dev.
  devices.paths = {"/dev/pts/3"};
  port.existingPaths = {"/dev/ttyUSB0", "/dev/pts/3", "/dev/ttyS2"};
  for (const char* name : {"USB0", "pts/3", "COM3", "/dev/ttyUSB0"}) {
    EXPECT_TRUE(link.OpenPort(name, settings)) << name;
    link.ClosePort();
  }
  // USB0 maps to /dev/ttyUSB0, pts/3 to /dev/pts/3 and COM3 to /dev/ttyS2, while a full path is
  // used as it stands.
  EXPECT_EQ(made, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/pts/3", "/dev/ttyS2", "/dev/ttyUSB0"}));
  EXPECT_EQ(port.openCount, 4);

  for (const char* name : {"localhost:4001", "rfc2217://10.0.0.7:2217"}) {
    // Network names fail to open here without any local device being made.
    EXPECT_FALSE(link.OpenPort(name, settings)) << name;
    EXPECT_FALSE(link.PortOpen());
  }
  EXPECT_EQ(made.size(), 4u) << "no local device is made for a network name";
  EXPECT_FALSE(link.port().isHeld());
}

struct SerialLinkStateTest : SerialLinkTest {
  std::vector<LinkState> states;
  // Declared after the base, so link already exists when the recorder subscribes.
  Subscription recorder = link.stateChanged.connect([this](LinkState state) { states.push_back(state); });

  // The states published since the last call.
  std::vector<LinkState> published() { return std::exchange(states, {}); }
};

using enum LinkState;

TEST_F(SerialLinkStateTest, ConnectDropReopenAndDisconnect) {
  EXPECT_EQ(link.state(), Closed);
  EXPECT_FALSE(link.connectionWanted());

  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  EXPECT_EQ(published(), (std::vector{Opening, Open}));
  EXPECT_TRUE(link.connectionWanted());

  port.unplugged = true;
  ASSERT_FALSE(link.probe());
  // dropOut closes the device once and publishes Lost, yet the link is still wanted.
  link.dropOut();
  EXPECT_EQ(published(), std::vector{Lost});
  EXPECT_FALSE(port.isHeld());
  EXPECT_EQ(port.closeCount, 1);
  EXPECT_TRUE(link.connectionWanted()) << "the user still wants the link";

  // While the link is wanted, each failed reopen publishes Opening and then WaitingToReopen
  // instead of Closed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(link.OpenPort("/dev/ttyUSB0", settings));
    EXPECT_EQ(published(), (std::vector{Opening, WaitingToReopen}));
    EXPECT_TRUE(link.connectionWanted());
  }

  port.unplugged = false;
  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  EXPECT_EQ(published(), (std::vector{Opening, Open}));

  link.ClosePort();
  EXPECT_EQ(published(), std::vector{Closed});
  EXPECT_FALSE(link.connectionWanted());
  EXPECT_FALSE(port.isHeld());
}

TEST_F(SerialLinkStateTest, AFailedConnectEndsClosedAndARefusedOneStillHoldsTheDevice) {
  EXPECT_FALSE(link.OpenPort("/dev/ttyUSB9", settings));
  EXPECT_EQ(published(), (std::vector{Opening, Closed}));

  // A refused configuration on a first connect ends Closed and unwanted, though the device stays
  // held.
  port.accepts = [](const LineSettings&) { return false; };
  EXPECT_FALSE(link.OpenPort("/dev/ttyUSB0", settings));
  EXPECT_EQ(published(), (std::vector{Opening, Closed}));
  EXPECT_TRUE(port.isHeld());
  EXPECT_FALSE(link.connectionWanted());
}

TEST_F(SerialLinkStateTest, DisconnectFromADroppedLinkLeavesThePortAlone) {
  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  port.unplugged = true;
  link.dropOut();
  link.dropOut();  // not open any more: nothing to drop
  EXPECT_FALSE(link.OpenPort("/dev/ttyUSB0", settings));
  published();
  const int closes = port.closeCount;
  const int purges = port.inputPurgeCount;

  // After a drop the device is already closed, so a disconnect publishes Closed but neither closes
  // nor purges again.
  link.ClosePort();
  EXPECT_EQ(published(), std::vector{Closed});
  EXPECT_EQ(port.closeCount, closes);
  EXPECT_EQ(port.inputPurgeCount, purges);
}

TEST_F(SerialLinkStateTest, StoppingTheSupervisionTurnsOnlyAWaitingLinkIntoALostOne) {
  // Stopping with the link Closed, and again with it Open, changes nothing.
  link.stopReopening();
  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  link.stopReopening();
  EXPECT_EQ(link.state(), Open);

  port.unplugged = true;
  link.dropOut();
  EXPECT_FALSE(link.OpenPort("/dev/ttyUSB0", settings));
  ASSERT_EQ(link.state(), WaitingToReopen);
  published();
  // Only a link waiting to reopen turns Lost, and it stays wanted.
  link.stopReopening();
  EXPECT_EQ(published(), std::vector{Lost});
  EXPECT_TRUE(link.connectionWanted());
}

TEST_F(SerialLinkStateTest, TheSendPathHearsOfADropBeforeTheDeviceGoes) {
  std::vector<bool> heldAtHook;
  const Subscription hook = link.closing.connect([&] { heldAtHook.push_back(port.isHeld()); });
  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  // A drop runs the closing hook too, while the device is still held.
  link.dropOut();
  EXPECT_EQ(heldAtHook, std::vector<bool>{true});
}

TEST_F(SerialLinkTest, TheLinksPortCarriesLineSignalsAndBytesOnOneTimeLine) {
  ModemLines lines;
  // Before any open the link's port refuses every line request.
  EXPECT_FALSE(link.port().setDtr(true)) << "no port before the first open";
  ASSERT_TRUE(link.OpenPort("/dev/ttyUSB0", settings));
  SerialPort& open = link.port();
  std::vector<ModemLines> heard;
  ASSERT_TRUE(open.watchModemLines([&](const ModemLines& now) { heard.push_back(now); }));
  ASSERT_TRUE(open.setDtr(true));
  // The two writes join into one sent event in the fake's timeline, between DTR and the break.
  ASSERT_EQ(open.writeSome("AT", 2), 2);
  ASSERT_EQ(open.writeSome("\r", 1), 1);
  ASSERT_TRUE(open.sendBreak(250));
  ASSERT_TRUE(open.setRts(true));
  // The watcher hears the change once, with the same lines a direct read then gives.
  port.changeLines({true, true, false, false});
  ASSERT_TRUE(open.modemLines(lines));

  using Event = FakeSerialPort::LineEvent;
  EXPECT_EQ(port.timeline, (std::vector<Event>{Event::dtrSet(true), Event::sent("AT\r"),
                                               Event::breakSent(250), Event::rtsSet(true)}));
  EXPECT_EQ(heard, std::vector<ModemLines>{lines});
  EXPECT_TRUE(lines.cts && lines.dsr);

  // Without modem lines (a pty) every line request says so.
  port.modemLinesPresent = false;
  // A port without modem lines answers Unsupported rather than a plain failure.
  EXPECT_EQ(open.setRts(false).outcome, PortAnswer::Outcome::Unsupported);
}

}  // namespace
