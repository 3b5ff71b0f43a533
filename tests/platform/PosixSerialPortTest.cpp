/*
 * Tests PosixSerialPort against a pseudo-terminal pair. The fixture opens the program's end in
 * SetUp. The tests then check three things: the settings the port applies, read back from the pty
 * as termios; the bytes carried through pty.send and pty.receive; and how writes behave when they
 * must never block. The pure termios helpers (frameFlags, parityFlags, flowControlFlags,
 * softwareFlowFlags) are checked without a device. Tests that watch for readiness use a fixture
 * that also builds a QCoreApplication, and they turn the event loop with runEventsUntil. A hung-up
 * pty stands in for a device that is gone, and a missing path or /dev/null for one that cannot be
 * opened.
 */
#include "platform/PosixSerialPort.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/LineRate.h"
#include "platform/TermiosFrame.h"
#include "support/EventPump.h"
#include "support/PtyPair.h"

namespace {

// The program's end of a test pty, opened and ready for settings.
class PosixSerialPortTest : public ::testing::Test {
 protected:
  // Every TEST_F on this fixture starts with the port open. A test that needs it closed calls
  // close() itself.
  void SetUp() override { ASSERT_TRUE(port.open()); }

  // Waits until the driver reports `count` bytes (the pty hands them over
  // asynchronously).
  int waitForBytes(int count) {
    // The limit is five seconds, polled every 5 ms. On timeout the loop returns the smaller count
    // it saw, so the caller's ASSERT_EQ reports the shortfall instead of hanging.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (port.bytesWaiting() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return port.bytesWaiting();
  }

  // Hands the pty as much of `data` from `from` on as it takes; returns
  // where it stopped. The pty
  // moves what it took on to the reading side a moment later, which makes
  // room again, so it is full only once a pause has made no more room. The
  // default is far more than any pty holds, so the pty ends full even when
  // a slow run lets it pass its buffers on while being filled.
  int fill(const std::string& data = std::string(1024 * 1024, 'f'), int from = 0) {
    // The result is an absolute index into data, starting at from. fill(data, first) therefore
    // returns the total taken, counting the earlier write.
    int total = from;
    const int size = static_cast<int>(data.size());
    // A negative writeSome means the device failed, which ends the loop with what was taken so
    // far.
    for (int n; total < size && (n = port.writeSome(data.data() + total, size - total)) >= 0;) {
      total += n;
      // A return of 0 means no room just now. After 20 ms one byte is tried. If it is taken, room
      // came back and filling goes on; if not, the pty counts as full and the loop stops.
      if (n == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (port.writeSome(data.data() + total, 1) != 1) break;
        ++total;
      }
    }
    return total;
  }

  // pty must be declared before port, because port's initializer reads pty.slavePath() and members
  // are built in declaration order.
  PtyPair pty;
  PosixSerialPort port{pty.slavePath()};
};

// Pairs a requested rate with the termios speed constant that cfgetospeed must report once the
// port has configured it.
struct BaudCase {
  int baud;
  speed_t code;
};

class PosixSerialPortBaudTest : public PosixSerialPortTest, public ::testing::WithParamInterface<BaudCase> {};

TEST_P(PosixSerialPortBaudTest, EveryOfferedRateReachesTheLine) {
  // Stop code 0 is one stop bit and 2 is two, so CSTOPB must be set only for 2. Code 1 is checked
  // in the TermiosFrame test.
  for (int stopCode : {0, 2}) {
    ASSERT_TRUE(port.configure({GetParam().baud, 8, stopCode})) << "stop code " << stopCode;
    termios t = pty.settings();
    EXPECT_EQ(cfgetospeed(&t), GetParam().code);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ((t.c_cflag & CSTOPB) != 0, stopCode == 2) << "stop code " << stopCode;
    // Raw line without flow control, whatever was there before.
    EXPECT_EQ(t.c_cflag & (PARENB | CRTSCTS), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  }
}

// The name generator makes each instance's name the rate in digits, such as 115200.
INSTANTIATE_TEST_SUITE_P(
    OfferedRates, PosixSerialPortBaudTest,
    ::testing::Values(BaudCase{1200, B1200}, BaudCase{2400, B2400}, BaudCase{4800, B4800},
                      BaudCase{9600, B9600}, BaudCase{19200, B19200}, BaudCase{38400, B38400},
                      BaudCase{57600, B57600}, BaudCase{115200, B115200}, BaudCase{230400, B230400},
                      BaudCase{460800, B460800}, BaudCase{500000, B500000}, BaudCase{576000, B576000},
                      BaudCase{921600, B921600}, BaudCase{1000000, B1000000}, BaudCase{1500000, B1500000},
                      BaudCase{2000000, B2000000}, BaudCase{3000000, B3000000}),
    [](const auto& info) { return std::to_string(info.param.baud); });

// None of these rates has a B constant. linerate::current reads the rate back from the master as a
// plain number, so a rounded or substituted rate would fail.
TEST_F(PosixSerialPortTest, ARateOutsideTheClassicSetReachesTheLineAsANumber) {
  // MIDI, a CAN-bridge rate, an odd crystal: the device sees exactly the rate.
  for (int baud : {31250, 14400, 250000, 1843200, 123456}) {
    ASSERT_TRUE(port.configure({baud, 8, 0})) << baud;
    EXPECT_EQ(linerate::current(pty.masterFd()), baud);
    EXPECT_EQ(pty.settings().c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  }
  // Back to a classic rate: the classic code again, not the arbitrary one.
  ASSERT_TRUE(port.configure({9600, 8, 0}));
  termios t = pty.settings();
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(linerate::current(pty.masterFd()), 9600);
}

TEST(TermiosFrame, OneAndAHalfStopBitsExistOnlyWithFiveDataBits) {
  struct Case {
    int dataBits;
    int stopCode;
    std::optional<tcflag_t> flags;
  };
  // A stop code of 1 gives CSTOPB only with 5 data bits. With 6 to 8 data bits it gives nullopt,
  // as do data-bit counts outside 5..8 and stop code 3.
  const Case cases[] = {
      {8, 0, CS8},          {8, 2, CS8 | CSTOPB}, {7, 0, CS7},          {6, 2, CS6 | CSTOPB},
      {5, 0, CS5},          {5, 1, CS5 | CSTOPB}, {5, 2, CS5 | CSTOPB}, {6, 1, std::nullopt},
      {7, 1, std::nullopt}, {8, 1, std::nullopt}, {4, 0, std::nullopt}, {9, 0, std::nullopt},
      {8, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frameFlags(c.dataBits, c.stopCode), c.flags) << c.dataBits << " bits, stop code " << c.stopCode;
  }
}

TEST_F(PosixSerialPortTest, RefusesWhatThePtyOrLinuxCannotDo) {
  struct Case {
    LineSettings settings;
    const char* why;
  };
  const Case refused[] = {
      {{9600, 5, 0}, "a pty keeps 8 data bits"},
      {{9600, 6, 0}, "a pty keeps 8 data bits"},
      {{9600, 7, 0}, "a pty keeps 8 data bits"},
      {{9600, 5, 1}, "1.5 stop bits need 5 data bits, which a pty does not keep"},
      {{9600, 8, 1}, "1.5 stop bits exist only with 5 data bits"},
      {{0, 8, 0}, "no rate"},
      {{-9600, 8, 0}, "no rate"},
      {{9600, 9, 0}, "no such byte size"},
  };
  // Each refusal, whether from frameFlags or from the pty reading the settings back differently,
  // must leave the descriptor held.
  for (const Case& c : refused) {
    EXPECT_FALSE(port.configure(c.settings)) << c.why;
    // A refusal keeps the handle: the device is held but not open.
    EXPECT_TRUE(port.isHeld());
  }
  // Succeeding after eight refusals shows none of them left the handle unusable.
  EXPECT_TRUE(port.configure({9600, 8, 0}));
}

TEST(TermiosFrame, ParityAndFlowControlFlags) {
  struct ParityCase {
    Parity parity;
    tcflag_t flags;
  };
  const ParityCase parities[] = {
      {Parity::None, 0},
      {Parity::Odd, PARENB | PARODD},
      {Parity::Even, PARENB},
      {Parity::Mark, PARENB | CMSPAR | PARODD},
      {Parity::Space, PARENB | CMSPAR},
  };
  for (const ParityCase& c : parities) {
    EXPECT_EQ(parityFlags(c.parity), c.flags) << static_cast<int>(c.parity);
    // No parity value may set bits outside kParityBits.
    EXPECT_EQ(parityFlags(c.parity) & ~kParityBits, 0u);
  }
  struct FlowCase {
    FlowControl flow;
    tcflag_t control;
    tcflag_t input;
  };
  const FlowCase flows[] = {
      {FlowControl::None, 0, 0},
      {FlowControl::RtsCts, CRTSCTS, 0},
      {FlowControl::XonXoff, 0, IXON | IXOFF},
  };
  for (const FlowCase& c : flows) {
    EXPECT_EQ(flowControlFlags(c.flow), c.control) << static_cast<int>(c.flow);
    EXPECT_EQ(softwareFlowFlags(c.flow), c.input) << static_cast<int>(c.flow);
  }
}

// The threads of this process, to see that nothing was started.
int threadCount() {
  // Linux lists one /proc/self/task entry per thread of the process.
  int count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

TEST_F(PosixSerialPortTest, APtyTakesSoftwareFlowControlButHasNoParityAndNoModemLines) {
  // XON/XOFF is the line discipline's own: a pty honours it.
  ASSERT_TRUE(port.configure({9600, 8, 0, Parity::None, FlowControl::XonXoff}));
  // IXANY is masked in so that a stray IXANY would also fail the comparison.
  EXPECT_EQ(pty.settings().c_iflag & (IXON | IXOFF | IXANY), static_cast<tcflag_t>(IXON | IXOFF));
  ASSERT_TRUE(port.configure({9600, 8, 0}));
  EXPECT_EQ(pty.settings().c_iflag & (IXON | IXOFF), 0u) << "back to no flow control";

  // A pty drops PARENB whatever it is asked.
  for (Parity parity : {Parity::Odd, Parity::Even, Parity::Mark, Parity::Space}) {
    // For parity the answer must be Unsupported with some reason. Unlike the modem-line cases
    // below, the exact errno is not checked here.
    const PortAnswer answer = port.configure({9600, 8, 0, parity});
    EXPECT_EQ(answer.outcome, PortAnswer::Outcome::Unsupported) << static_cast<int>(parity);
    EXPECT_FALSE(answer.reason.empty());
    EXPECT_TRUE(port.isHeld());
  }

  // Everything that needs modem lines: ENOTTY, "not supported", with the
  // system's words, and nothing started to wait for a change that cannot come.
  const int threads = threadCount();
  ModemLines lines;
  // The calls run in the array's initializer order, all before the loop checks them. The watch's
  // handler must never run, because it fails the test.
  const std::pair<const char*, PortAnswer> refused[] = {
      {"RTS/CTS", port.configure({9600, 8, 0, Parity::None, FlowControl::RtsCts})},
      {"DTR on", port.setDtr(true)},
      {"DTR off", port.setDtr(false)},
      {"RTS on", port.setRts(true)},
      {"RTS off", port.setRts(false)},
      {"break", port.sendBreak(250)},
      {"modem lines", port.modemLines(lines)},
      {"modem watch", port.watchModemLines([](const ModemLines&) { ADD_FAILURE() << "no lines to change"; })},
  };
  for (const auto& [what, answer] : refused) {
    EXPECT_EQ(answer.outcome, PortAnswer::Outcome::Unsupported) << what;
    EXPECT_EQ(answer.error, ENOTTY) << what;
    EXPECT_EQ(answer.reason, std::strerror(ENOTTY)) << what;
  }
  // An equal thread count shows that the refused watchModemLines started no thread.
  EXPECT_EQ(threadCount(), threads);
  // A null handler asks to stop watching. It succeeds even though nothing was running.
  EXPECT_TRUE(port.watchModemLines(nullptr)) << "stopping a watch that never ran is fine";

  // The line still works as before.
  ASSERT_TRUE(port.configure({9600, 8, 0}));
  EXPECT_EQ(port.writeSome("ok", 2), 2);
  EXPECT_EQ(pty.receive(2), "ok");
}

TEST_F(PosixSerialPortTest, LineRequestsOnAClosedPortOrABreakOfNoLengthFail) {
  // A zero-length break is refused with EINVAL while the port is open. After close, every line
  // request fails with EBADF instead.
  EXPECT_EQ(port.sendBreak(0).error, EINVAL);
  port.close();
  ModemLines lines;
  for (const PortAnswer& answer : {port.setDtr(true), port.setRts(false), port.sendBreak(100),
                                   port.modemLines(lines), port.watchModemLines([](const ModemLines&) {})}) {
    EXPECT_EQ(answer.outcome, PortAnswer::Outcome::Failed);
    EXPECT_EQ(answer.error, EBADF);
  }
}

TEST_F(PosixSerialPortTest, SecondOpenOfAHeldDeviceFails) {
  PosixSerialPort other{pty.slavePath()};
  // The port in the fixture already holds the slave. The second open must fail with EBUSY and must
  // not keep a descriptor.
  const PortAnswer refused = other.open();
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error, EBUSY) << refused.reason;
  EXPECT_FALSE(other.isHeld());
  port.close();
  EXPECT_TRUE(other.open());
}

TEST_F(PosixSerialPortTest, ReopenAfterCloseWorks) {
  port.close();
  EXPECT_FALSE(port.isHeld());
  ASSERT_TRUE(port.open());
  EXPECT_TRUE(port.configure({115200, 8, 0}));
}

TEST_F(PosixSerialPortTest, BytesTravelBothWays) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  // The length 11 is given explicitly because of the leading NUL. The bytes include CR/LF and the
  // XON and XOFF characters, which a raw line must pass unchanged.
  const std::string out("\x00\x01\r\n\xff\x11\x13 hello", 11);
  EXPECT_EQ(port.writeSome(out.data(), static_cast<int>(out.size())), static_cast<int>(out.size()));
  EXPECT_EQ(pty.receive(out.size()), out);

  // These are 17 bytes, again sized explicitly for the embedded NUL. They include DEL and a high
  // byte.
  const std::string in("\r\n\x00\x7f\xd0 from device", 17);
  pty.send(in);
  ASSERT_EQ(waitForBytes(static_cast<int>(in.size())), static_cast<int>(in.size()));
  char buffer[64];
  ASSERT_EQ(port.read(buffer, sizeof buffer), static_cast<int>(in.size()));
  EXPECT_EQ(std::string(buffer, in.size()), in);
  EXPECT_EQ(port.bytesWaiting(), 0);
  // With no input waiting, read returns 0 at once instead of blocking.
  EXPECT_EQ(port.read(buffer, sizeof buffer), 0) << "nothing waiting must not block";
}

TEST_F(PosixSerialPortTest, MoreThanTheDriverHoldsArrivesWholeInThePiecesItTakes) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  std::string big(200000, '\0');
  // Each byte is i*7 cut to a char, so any lost, repeated or reordered piece shows in the
  // comparison.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  std::string arrived;
  // The far end reads on its own thread, with a 20000 ms limit, while this thread keeps calling
  // writeSome. Without a reader the pty would stay full.
  std::thread reader([&] { arrived = pty.receive(big.size(), 20000); });
  size_t done = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (done < big.size() && std::chrono::steady_clock::now() < deadline) {
    const int n = port.writeSome(big.data() + done, static_cast<int>(big.size() - done));
    ASSERT_GE(n, 0);
    done += static_cast<size_t>(n);
    // A 0 return means the driver is full. A 1 ms sleep lets the reader drain it before the next
    // try.
    if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  reader.join();
  EXPECT_EQ(done, big.size());
  EXPECT_TRUE(arrived == big);
}

TEST_F(PosixSerialPortTest, ClosingLeavesWhatAPtyTookForItsFarEndToRead) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  std::string data(40000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 11);
  // More than the far end's 4 KB read buffer: the rest waits in the pty,
  // where a flush on closing would throw it away.
  const int taken = fill(data);
  // More than 8192 bytes must be taken, so that part of it is still inside the pty when close()
  // runs.
  ASSERT_GT(taken, 8192);
  port.close();
  // The far end reads only after close. Getting back exactly the prefix that was taken shows close
  // did not flush it.
  EXPECT_TRUE(pty.receive(static_cast<size_t>(taken)) == data.substr(0, static_cast<size_t>(taken)));
}

// Write readiness comes from the event loop, so these tests run one.
class PosixSerialPortWatchTest : public PosixSerialPortTest {
 protected:
  // argc, name and argv are members declared before app because QCoreApplication needs argc and
  // argv to stay valid for its whole lifetime.
  int argc = 1;
  char name[16] = "platform_tests";
  char* argv[1] = {name};
  QCoreApplication app{argc, argv};
};

TEST_F(PosixSerialPortTest, WriteSomeTakesWhatTheDriverHasRoomForAndNeverWaits) {
  // 1200 baud: a waiting write would take minutes for this much.
  ASSERT_TRUE(port.configure({1200, 8, 0}));
  std::string data(40000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 13);
  const auto start = std::chrono::steady_clock::now();
  // Nobody reads the far end, so this first write fills the pty's buffer, and the 500 ms bound
  // shows it came back without waiting for the line.
  const int first = port.writeSome(data.data(), static_cast<int>(data.size()));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_GT(first, 0);
  EXPECT_LT(first, static_cast<int>(data.size())) << "nobody reads: the pty fills";

  // fill continues from first until the pty stops making room. The return is the total taken,
  // counting the first write.
  const int taken = fill(data, first);
  ASSERT_LT(taken, static_cast<int>(data.size()));
  EXPECT_EQ(port.writeSome(data.data() + taken, 100), 0) << "a full driver takes nothing";
  // outputHeld reports 0 even with a full pty.
  EXPECT_EQ(port.outputHeld(), 0) << "a pty does not tell what it holds";
  // Reading back exactly the taken prefix shows that no byte counted as taken was lost.
  EXPECT_TRUE(pty.receive(static_cast<size_t>(taken)) == data.substr(0, static_cast<size_t>(taken)));
}

TEST_F(PosixSerialPortWatchTest, TheWriterIsWokenWhenTheDeviceReadsAndNoMoreOnceItStops) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  // fill() must end below its 1 MiB default, proving the pty refused more. Otherwise the writable
  // watch below would fire at once.
  const int filled = fill();
  ASSERT_GT(filled, 0);
  ASSERT_LT(filled, 1024 * 1024) << "the pty filled up";
  int wakes = 0;
  port.watchWritable([&] { ++wakes; });
  // Turning the loop for 50 ms with an always-false condition just gives a wrong wake-up the
  // chance to happen.
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(wakes, 0) << "a full pty is not writable";

  // Draining 4096 bytes at the far end frees room, which must raise the writable notification
  // within two seconds.
  EXPECT_GE(pty.receive(4096).size(), 4096u);
  EXPECT_TRUE(runEventsUntil([&] { return wakes > 0; }, 2000)) << "reading made room";
  EXPECT_GT(port.writeSome("more", 4), 0);

  // Passing nullptr ends the watch. Freeing more room afterwards must not raise the count.
  port.watchWritable(nullptr);
  const int before = wakes;
  pty.receive(1, 100);
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(wakes, before);
}

TEST_F(PosixSerialPortWatchTest, CloseEndsTheWatchBeforeTheDescriptorGoes) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  int wakes = 0;
  // The handler closes the port from inside the notifier's own signal.
  port.watchWritable([&] {
    ++wakes;
    port.close();
  });
  EXPECT_TRUE(runEventsUntil([&] { return wakes > 0; }, 2000)) << "an empty pty is writable";
  EXPECT_FALSE(port.isHeld());
  // A new descriptor, likely with the old number: the old watch must not
  // call anyone for it.
  ASSERT_TRUE(port.open());
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(wakes, 1);
}

TEST_F(PosixSerialPortWatchTest, AHungUpDeviceWakesTheWriterAndFailsTheWrite) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  fill();
  int wakes = 0;
  // The handler removes its own watch. A hung-up pty stays ready, so without this the count would
  // grow on every loop turn.
  port.watchWritable([&] {
    ++wakes;
    port.watchWritable(nullptr);
  });
  pty.hangUp();
  EXPECT_TRUE(runEventsUntil([&] { return wakes > 0; }, 2000));
  // After the hang-up, writeSome returns -1 and holds nothing.
  EXPECT_EQ(port.writeSome("x", 1), -1);
  EXPECT_EQ(port.outputHeld(), 0);
}

TEST_F(PosixSerialPortWatchTest, TheReaderIsWokenWhileBytesWaitAndSleepsOtherwise) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  int wakes = 0;
  std::string got;
  port.watchReadable([&] {
    ++wakes;
    char buffer[64];
    // read's return is used as the append length. This is correct only while read returns 0 or
    // more, which the tests above show for an open pty.
    got.append(buffer, static_cast<size_t>(port.read(buffer, sizeof buffer)));
  });
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(wakes, 0) << "a silent device wakes nobody";

  pty.send("hello");
  EXPECT_TRUE(runEventsUntil([&] { return got == "hello"; }, 2000));
  const int afterReading = wakes;
  runEventsUntil([] { return false; }, 50);
  // With all input read, the readable watch must stay quiet.
  EXPECT_EQ(wakes, afterReading) << "everything read: back to sleep";

  port.watchReadable(nullptr);
  pty.send("more");
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(wakes, afterReading);
}

TEST_F(PosixSerialPortWatchTest, AHungUpDeviceWakesTheReaderOnceNotInALoop) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  int wakes = 0;
  port.watchReadable([&] { ++wakes; });
  pty.hangUp();
  EXPECT_TRUE(runEventsUntil([&] { return wakes > 0; }, 2000));
  runEventsUntil([] { return false; }, 100);
  // Exactly one wake after 100 more ms shows the port stops read notifications after a hang-up,
  // instead of repeating them.
  EXPECT_EQ(wakes, 1);
}

TEST_F(PosixSerialPortWatchTest, CloseEndsTheReadWatchBeforeTheDescriptorGoes) {
  ASSERT_TRUE(port.configure({115200, 8, 0}));
  int wakes = 0;
  port.watchReadable([&] {
    ++wakes;
    port.close();
  });
  pty.send("x");
  EXPECT_TRUE(runEventsUntil([&] { return wakes > 0; }, 2000));
  ASSERT_TRUE(port.open());
  pty.send("y");
  runEventsUntil([] { return false; }, 50);
  // A reopen does not bring the old read watch back. The "y" sent afterwards reaches nobody.
  EXPECT_EQ(wakes, 1) << "a new open needs a new watch";
}

TEST_F(PosixSerialPortTest, PurgeInputLeavesWhatWasWrittenOnItsWay) {
  ASSERT_TRUE(port.configure({9600, 8, 0}));
  ASSERT_EQ(port.writeSome("ATZ\r", 4), 4);
  pty.send("stale answer");
  // The 12 bytes of "stale answer" must be waiting before the purge, or a zero count afterwards
  // would prove nothing.
  ASSERT_EQ(waitForBytes(12), 12);
  port.purgeInput();
  EXPECT_EQ(port.bytesWaiting(), 0);
  // The far end still receives the command written before the purge, so purgeInput leaves output
  // alone.
  EXPECT_EQ(pty.receive(4), "ATZ\r");
}

TEST_F(PosixSerialPortTest, PurgeDiscardsWaitingInput) {
  ASSERT_TRUE(port.configure({9600, 8, 0}));
  pty.send("stale bytes");
  ASSERT_EQ(waitForBytes(11), 11);
  port.purgeInput();
  EXPECT_EQ(port.bytesWaiting(), 0);
  pty.send("fresh");
  // Only bytes sent after the purge arrive, in full.
  ASSERT_EQ(waitForBytes(5), 5);
  char buffer[16];
  ASSERT_EQ(port.read(buffer, sizeof buffer), 5);
  EXPECT_EQ(std::string(buffer, 5), "fresh");
}

TEST_F(PosixSerialPortTest, AGoneDeviceFailsEveryCallWithoutWaiting) {
  ASSERT_TRUE(port.configure({9600, 8, 0}));
  EXPECT_TRUE(port.alive());
  pty.hangUp();
  // alive() turns false once the far end hangs up, while isHeld() stays true until close.
  EXPECT_FALSE(port.alive());
  EXPECT_FALSE(port.configure({9600, 8, 0}));
  EXPECT_TRUE(port.isHeld()) << "the supervisor closes it, not the liveness check";
  EXPECT_EQ(port.bytesWaiting(), 0);
  char buffer[16];
  EXPECT_EQ(port.read(buffer, sizeof buffer), 0);
  // A write comes back at once, having taken nothing, and says the device
  // failed.
  const std::string data(5000, 'x');
  // The write is large enough to matter, yet it must come back at once with -1 instead of blocking
  // on a dead line.
  EXPECT_EQ(port.writeSome(data.data(), static_cast<int>(data.size())), -1);
  EXPECT_EQ(port.outputHeld(), 0);
  port.purgeInput();
  port.close();
  EXPECT_FALSE(port.isHeld());
}

TEST(PosixSerialPortNoDevice, OpenFailsWithTheSystemsReasonAndNothingElseWorks) {
  struct Case {
    const char* path;
    int error;
  };
  // A missing node gives ENOENT. /dev/null opens but is not a terminal, so it gives ENOTTY. reason
  // must equal strerror for the error.
  const Case cases[] = {{"/dev/quorvane-no-such-port", ENOENT}, {"/dev/null", ENOTTY}};
  for (const Case& c : cases) {
    PosixSerialPort missing{c.path};
    const PortAnswer answer = missing.open();
    EXPECT_EQ(answer.outcome, PortAnswer::Outcome::Failed) << c.path;
    EXPECT_EQ(answer.error, c.error) << c.path;
    EXPECT_EQ(answer.reason, std::strerror(c.error)) << c.path;
    // address() returns the path given to the constructor, even after a failed open.
    EXPECT_EQ(missing.address(), c.path);
  }
  PosixSerialPort port{"/dev/quorvane-no-such-port"};
  EXPECT_FALSE(port.open());
  EXPECT_FALSE(port.isHeld());
  EXPECT_FALSE(port.alive());
  EXPECT_FALSE(port.configure({9600, 8, 0}));
  EXPECT_EQ(port.bytesWaiting(), 0);
  char c;
  EXPECT_EQ(port.read(&c, 1), 0);
  EXPECT_EQ(port.writeSome("x", 1), -1);
  EXPECT_EQ(port.outputHeld(), 0);
  // There is no descriptor, so the watch must never call its handler. The calls after it must
  // simply return.
  port.watchWritable([] { ADD_FAILURE() << "nothing to watch"; });
  port.purgeInput();
  port.close();
}

TEST(PtyPairTest, SendingToAHungUpPtyFailsInsteadOfWaitingForever) {
  PtyPair pty;
  pty.hangUp();
  // send throws std::runtime_error on a hung-up pty instead of blocking, so a test with a dead
  // device fails instead of stalling.
  EXPECT_THROW(pty.send("x"), std::runtime_error);
}

}  // namespace
