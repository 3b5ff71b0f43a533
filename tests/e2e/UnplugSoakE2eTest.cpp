// A device pulled out and plugged back a hundred times at random short
// intervals while it streams, with AutoConnect on, the log file open and a
// line sent on every reconnect. Afterwards the program holds as many open
// descriptors as after the first connect, it never woke for input while the
// device was gone, every byte it sent reached the device or was reported
// dropped, and the log file holds exactly the bytes received, each packet a
// piece of what the device sent.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "doubles/FakeSleeper.h"
#include "receive/LogFileController.h"
#include "receive/ReceiveController.h"
#include "serial/ConnectionController.h"
#include "support/CmdConfigImage.h"
#include "support/E2eHarness.h"
#include "support/FileContents.h"
#include "support/OpenDescriptors.h"
#include "support/ProcessCpu.h"
#include "support/VirtualDevice.h"
#include "ui/Colors.h"
#include "ui/WidgetColors.h"
#include "vdevice/StreamPattern.h"

namespace {

struct LoggedTraffic {
  std::vector<std::string> received;  // the bytes of each received entry
  long droppedBytes = 0;              // as the drop reports count them
};

int hexDigit(char c) {
  return c <= '9' ? c - '0' : c - 'A' + 10;
}

// Received entries are " [ hh:mm:ss:zzz < ] " and HEX bytes; a drop report
// says how many bytes of a line did not go out.
LoggedTraffic parseLog(const std::string& log) {
  LoggedTraffic traffic;
  static const std::regex dropped(R"(Не отправлено (\d+) из)");
  size_t from = 0;
  for (size_t end; (end = log.find("\r\n", from)) != std::string::npos; from = end + 2) {
    const std::string line = log.substr(from, end - from);
    std::smatch m;
    if (std::regex_search(line, m, dropped)) traffic.droppedBytes += std::stol(m[1]);
    if (line.rfind(" [ ", 0) != 0 || line.compare(15, 5, " < ] ") != 0) continue;
    std::string bytes;
    for (size_t p = 20; p + 1 < line.size(); p += 3)
      bytes.push_back(static_cast<char>(hexDigit(line[p]) * 16 + hexDigit(line[p + 1])));
    traffic.received.push_back(bytes);
  }
  EXPECT_EQ(from, log.size()) << "the log file ends with a whole line";
  return traffic;
}

class UnplugSoakE2eTest : public E2eHarness {
 protected:
  // The two-second settling wait after a reconnect is recorded, not waited.
  FakeSleeper settling;
  void startWithoutSettling() {
    if (withMacroFile) cmdconfig::createIfMissing("CmdConfig");
    terminal = std::make_unique<Terminal>(
        PlatformServices{system.portFactory(), ports, clock, settling, pointer, notifier, files}, 0);
    terminal->finishStartUp();
  }
  bool connected() {
    return terminal->link().PortOpen() && backgroundColor(form().topBar().port.ComPort) == colors::green();
  }
  bool gone() {
    return !terminal->link().PortOpen() && backgroundColor(form().topBar().port.ComPort) == colors::yellow();
  }
};

TEST_F(UnplugSoakE2eTest, AHundredUnplugsWhileStreamingLeakNothingAndLoseNothingUnreported) {
  constexpr int kCycles = 100;
  const std::string pattern = StreamPattern::make(StreamPattern::Kind::Binary, 20000);
  std::mt19937 random(20240305);
  auto shortWait = [&] { return std::uniform_int_distribution<int>(1, 30)(random); };

  VirtualDevice device({dir.file("ttyVirtual"), "silent", ""});
  startWithoutSettling();
  form().logPanel().output.RBHEX->setChecked(true);
  form().logPanel().output.VisTime->setChecked(true);
  form().consoleRow().MainStrCmd->setText("70 69 6E 67");  // "ping", sent on every reconnect
  form().logPanel().sendMode.SendAsReconn->setChecked(true);
  terminal->connection().checkConnectTimer()->setInterval(10);
  terminal->connection().settleTimer()->setInterval(1);
  connectTo(device.path());
  ASSERT_TRUE(terminal->link().PortOpen());
  form().topBar().port.AutoConnect->click();
  form().topBar().log.StartLog->click();
  ASSERT_TRUE(terminal->logFile().LogFileActive());
  const int descriptorsConnected = openDescriptors();

  long wakeUpsWhileGone = 0;
  double cpuWhileGone = 0;
  double secondsGone = 0;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    // What went out on the reconnect has arrived, then the device streams
    // and is pulled out part-way.
    const long sent = 4L * (cycle + 1);
    ASSERT_TRUE(
        waitUntil([&] { return terminal->totals().TxByteTotal == sent && device.received() == sent; }));
    device.startStream(long(pattern.size()), "binary");
    waitUntil([] { return false; }, shortWait());
    device.unplug();
    ASSERT_TRUE(waitUntil([&] { return gone(); }));

    const long wakeUps = terminal->receive().wakeUps();
    const double cpu = processCpuSeconds();
    const auto goneAt = std::chrono::steady_clock::now();
    waitUntil([] { return false; }, shortWait());
    wakeUpsWhileGone += terminal->receive().wakeUps() - wakeUps;
    cpuWhileGone += processCpuSeconds() - cpu;
    secondsGone += std::chrono::duration<double>(std::chrono::steady_clock::now() - goneAt).count();

    device.plug();
    ASSERT_TRUE(waitUntil([&] { return connected(); }));
  }
  // One line on the first connect and on every reconnect.
  const long sent = 4L * (kCycles + 1);
  ASSERT_TRUE(waitUntil([&] { return terminal->totals().TxByteTotal == sent && device.received() == sent; }));

  EXPECT_EQ(openDescriptors(), descriptorsConnected);
  EXPECT_EQ(wakeUpsWhileGone, 0) << "input is watched only while the port is open";
  RecordProperty("cpu_percent_while_gone", std::to_string(100 * cpuWhileGone / secondsGone));
  EXPECT_LT(cpuWhileGone, secondsGone) << "less than a whole core while the device is gone";

  // The log holds every received byte, each packet a piece of a stream.
  waitUntil([] { return false; }, 50);
  form().topBar().log.StartLog->click();  // pauses the log: nothing more is written
  const LoggedTraffic traffic = parseLog(readFile(dir.file(terminal->logFile().LogFileName())));
  EXPECT_EQ(device.received() + traffic.droppedBytes, sent);
  long logged = 0;
  size_t at = 0;  // where the current stream has got to
  for (const std::string& bytes : traffic.received) {
    logged += long(bytes.size());
    if (pattern.compare(at, bytes.size(), bytes) == 0) {
      at += bytes.size();
    } else {
      ASSERT_EQ(pattern.compare(0, bytes.size(), bytes), 0) << "a packet that is no piece of a stream";
      at = bytes.size();
    }
  }
  EXPECT_EQ(logged, terminal->totals().RxByteTotal);
  RecordProperty("bytes_received", std::to_string(logged));
  RecordProperty("packets_logged", std::to_string(traffic.received.size()));
}

}  // namespace
