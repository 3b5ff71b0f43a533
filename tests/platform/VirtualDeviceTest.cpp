/*
 * Drives the VirtualDevice test helper through the program's own PosixSerialPort. The fixture
 * starts a device in echo mode behind a link in a temporary directory, then opens that link and
 * sets the line. Each test then switches the device's mode, writes to the port and reads back.
 * readFromPort polls until it has a byte count or a 20 s deadline passes, so a wrong answer shows
 * up as a short string rather than a hang. The lifetime tests check that destroying the helper
 * ends its process and removes the link, and that without a link the pty path itself is announced.
 */
#include "support/VirtualDevice.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "platform/PosixSerialPort.h"
#include "support/TempWorkDir.h"
#include "vdevice/StreamPattern.h"

namespace {

// Reads from the port until `count` bytes have come or a generous deadline
// has passed.
std::string readFromPort(SerialPort& port, size_t count) {
  std::string got;
  char buffer[4096];
  // A steady clock keeps the deadline unaffected by changes to the wall clock.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
    int n = port.read(buffer, sizeof buffer);
    if (n > 0) {
      got.append(buffer, static_cast<size_t>(n));
    } else {
      // Nothing is waiting yet, so a short sleep keeps the loop from spinning while the device
      // answers.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  return got;
}

void writeToPort(SerialPort& port, const std::string& data) {
  // The lines are short: an empty pty takes each at once.
  ASSERT_EQ(port.writeSome(data.data(), static_cast<int>(data.size())), static_cast<int>(data.size()));
}

// A device behind a link in a fresh directory, opened by the program's port.
class VirtualDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device is created here, before port.open, because the port opens the link that the
    // device makes.
    device = std::make_unique<VirtualDevice>(VirtualDevice::Options{dir.file("port"), "echo", ""});
    ASSERT_TRUE(port.open());
    ASSERT_TRUE(port.configure({115200, 8, 0}));
  }

  // Declared first, so the directory exists before the port's path is taken, and it is destroyed
  // after both the device and the port.
  TempWorkDir dir;
  std::unique_ptr<VirtualDevice> device;
  // The device's link in the directory.
  PosixSerialPort port{dir.file("port")};
};

TEST_F(VirtualDeviceTest, AnnouncesItsLinkAndReportsTheLineSettings) {
  EXPECT_EQ(device->path(), dir.file("port"));
  // The default line that SetUp sets with configure({115200, 8, 0}) reads back with 1 as its last
  // field; a third field of 2 reads back as 2.
  EXPECT_EQ(device->termios(), "115200 8 1");
  ASSERT_TRUE(port.configure({1200, 8, 2}));
  EXPECT_EQ(device->termios(), "1200 8 2");
}

TEST_F(VirtualDeviceTest, EchoesAnswersOrStaysSilentAndCountsEverything) {
  writeToPort(port, "ping\r\n");
  EXPECT_EQ(readFromPort(port, 6), "ping\r\n");

  device->setMode("answer OK 1");
  writeToPort(port, "a\r\nb\nc\r");
  // CR LF, a lone LF and a lone CR each end one line, so three lines bring three 6-byte answers,
  // 18 bytes in all.
  EXPECT_EQ(readFromPort(port, 18), "OK 1\r\nOK 1\r\nOK 1\r\n") << "CR LF is one line end";

  device->setMode("silent");
  writeToPort(port, "quiet");
  // received() counts every byte the device took in all modes: 6 from ping, 7 from the answer
  // lines and 5 from quiet make 18.
  EXPECT_EQ(device->received(), 18);
  EXPECT_EQ(port.bytesWaiting(), 0);
}

TEST_F(VirtualDeviceTest, ScriptModeAnswersByItsRules) {
  device->setMode("script");
  device->addReply("SLOW\r", 1000, "slow answer\r\n");
  device->addReply("AT\r", 0, "OK\r\n");
  device->addReply("MUTE\r", 0, "");
  device->addReply(std::string("\x01\x03\x00\x00", 4), 0, std::string("\x01\x03\x02\x00\x2A", 5));
  // Every rule of the trigger answers, each after its own delay.
  device->addReply("AT\r", 0, "and more\r\n");

  // The delayed answer comes after the one answered at once; a silent rule
  // answers nothing, and bytes no rule knows are only counted.
  writeToPort(port, "SLOW\rMUTE\rnoise AT\r");
  // The 27 bytes are OK CR LF (4), and more CR LF (10) and slow answer CR LF (13). The 1000 ms
  // delay puts the SLOW answer last even though its trigger came first.
  EXPECT_EQ(readFromPort(port, 27), "OK\r\nand more\r\nslow answer\r\n");
  writeToPort(port, std::string("\x01\x03\x00\x00", 4));
  EXPECT_EQ(readFromPort(port, 5), std::string("\x01\x03\x02\x00\x2A", 5));
  // SLOW CR (5), MUTE CR (5), noise AT CR (9) and the four binary bytes add up to 23.
  EXPECT_EQ(device->received(), 23);
  EXPECT_EQ(port.bytesWaiting(), 0);
}

TEST_F(VirtualDeviceTest, StreamsTheDocumentedPattern) {
  for (const char* kind : {"text", "binary"}) {
    const long count = 100000;
    device->startStream(count, kind);
    // The expected bytes come from the same StreamPattern::make, so the test only picks the kind
    // and the count.
    const std::string expected = StreamPattern::make(
        std::string(kind) == "text" ? StreamPattern::Kind::Text : StreamPattern::Kind::Binary, count);
    EXPECT_TRUE(readFromPort(port, expected.size()) == expected) << kind;
    EXPECT_EQ(device->waitFor("streamed "), "streamed 100000");
  }
  // Pins the text pattern down: the first 66 bytes are a 64-byte line led by L000000 and ended by
  // CR LF, followed by the first two bytes of the next line.
  EXPECT_EQ(StreamPattern::make(StreamPattern::Kind::Text, 66),
            std::string("L000000 !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUV\r\nL0"));
}

TEST_F(VirtualDeviceTest, UnplugKillsTheLineAndPlugBringsTheSameNameBack) {
  device->unplug();
  // Once unplugged, the descriptor opened in SetUp can no longer be configured.
  EXPECT_FALSE(port.configure({115200, 8, 0}));
  port.close();
  EXPECT_FALSE(port.open()) << "the link is gone while unplugged";

  // plug returns the path it announces, which must be the same link as before.
  EXPECT_EQ(device->plug(), dir.file("port"));
  ASSERT_TRUE(port.open());
  ASSERT_TRUE(port.configure({57600, 8, 2}));
  EXPECT_EQ(device->termios(), "57600 8 2");
  writeToPort(port, "again");
  EXPECT_EQ(readFromPort(port, 5), "again");
}

TEST(VirtualDeviceLifetime, EndingTheHelperEndsTheProcessAndRemovesTheLink) {
  TempWorkDir dir;
  pid_t pid = -1;
  {
    VirtualDevice device(VirtualDevice::Options{dir.file("port"), "silent", ""});
    pid = device.pid();
    EXPECT_EQ(access(dir.file("port").c_str(), F_OK), 0);
  }
  // Signal 0 only probes for the process; ESRCH means no such process is left.
  EXPECT_EQ(kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
  EXPECT_NE(access(dir.file("port").c_str(), F_OK), 0);
}

TEST(VirtualDeviceLifetime, WithoutALinkThePtyPathIsAnnounced) {
  VirtualDevice device;
  // rfind at position 0 only tests for a prefix.
  EXPECT_EQ(device.path().rfind("/dev/pts/", 0), 0u) << device.path();
  PosixSerialPort port{device.path()};
  EXPECT_TRUE(port.open());
}

}  // namespace
