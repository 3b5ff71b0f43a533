// Sending to a real pseudo-terminal whose device reads slowly, late, never,
// or goes away: the window keeps running while bytes go out, lines queue
// behind each other whole and in order, and whatever is abandoned is named
// in the log, line by line.
#include <unistd.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "support/E2eHarness.h"
#include "support/ProcessCpu.h"
#include "support/PtyPair.h"
#include "transmit/PortWriter.h"
#include "ui/LogWindow.h"

namespace {

// Printable bytes, different for each seed, so a line out of place or a
// shifted byte shows.
std::string pattern(size_t size, int seed) {
  std::string s(size, ' ');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>('!' + (i * (seed * 2 + 1) + seed * 7) % 90);
  return s;
}

struct Notice {
  int unsent = 0;
  int total = 0;
  QString line;
  QString reason;
};

class LiveSendE2eTest : public E2eHarness {
 protected:
  void connectAt(PtyPair& device, int baudIndex) {
    start();
    form().topBar().port.BaudRate->setCurrentIndex(baudIndex);
    connectTo(device.slavePath());
    ASSERT_TRUE(terminal->link().PortOpen());
  }
  // Types the line into the console and presses Enter (Ctrl+Enter keeps it).
  void typeAndSend(const std::string& line, bool ctrl = false) {
    form().consoleRow().MainStrCmd->setText(
        QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return,
                    ctrl ? Qt::ControlModifier : Qt::NoModifier);
  }
  PortWriter& writer() { return terminal->portWriter(); }
  // Connects at 115200 and sends two 20,001-byte lines with Ctrl+Enter to a
  // device that reads nothing yet: the pty holds part of the first line and
  // the rest waits in the writer.
  std::pair<std::string, std::string> sendTwoLinesUnread(PtyPair& device) {
    connectAt(device, 7);
    std::pair<std::string, std::string> lines{pattern(20001, 1), pattern(20001, 2)};
    typeAndSend(lines.first, true);
    typeAndSend(lines.second, true);
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(writer().idle());
    return lines;
  }
  QString log() const { return terminal->form().logViews().MainWindow->toPlainText(); }

  // The log's reports of bytes that did not go out.
  std::vector<Notice> notices() const {
    static const QRegularExpression kNotice(
        QStringLiteral("^Не отправлено (\\d+) из (\\d+) байт строки «(.*)»: (.*)$"));
    std::vector<Notice> found;
    for (const QString& line : log().split('\n')) {
      const QRegularExpressionMatch m = kNotice.match(line);
      if (m.hasMatch())
        found.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4)});
    }
    return found;
  }
  // How a long line is named in a report: its first 40 characters.
  static QString named(const std::string& line) {
    return QString::fromLatin1(line.substr(0, 40)) + QChar(0x2026);
  }
};

TEST_F(LiveSendE2eTest, TheWindowStaysLiveWhileASlowDeviceTakesALineAndItsAnswerIsLogged) {
  PtyPair device;
  connectAt(device, 0);
  ASSERT_EQ(terminal->link().PortConfig().baudRate, 1200);
  const std::string line = pattern(2047, 3);
  const std::string bytes = line + "\r";  // 2048 with the tail
  // As if a long line were still going out: the pty has no room.
  const size_t filler = device.fillTowardsDevice();

  QElapsedTimer clock;
  clock.start();
  qint64 lastTick = 0;
  qint64 longestGap = 0;
  int ticks = 0;
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestGap = std::max(longestGap, clock.elapsed() - lastTick);
    lastTick = clock.elapsed();
    ++ticks;
  });
  ticker.start();

  typeAndSend(line);
  const qint64 sendMs = clock.elapsed();
  EXPECT_LT(sendMs, 300) << "the send must not wait for the device";
  EXPECT_FALSE(writer().idle());
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 2048 RX: 0");

  // The device answers at once, is busy for 400 ms, then reads 16 bytes
  // every 2 ms: about two seconds for the filler and the line.
  std::string arrived;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    device.send("OK\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    char buffer[16];
    while (arrived.size() < filler + bytes.size() && std::chrono::steady_clock::now() < deadline) {
      const ssize_t n = read(device.masterFd(), buffer, sizeof buffer);
      if (n > 0) arrived.append(buffer, static_cast<size_t>(n));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    done = true;
  });
  bool answeredWhileSending = false;
  qint64 sentAtMs = -1;
  waitUntil(
      [&] {
        if (!writer().idle() && log().contains("\nOK")) answeredWhileSending = true;
        if (sentAtMs < 0 && writer().idle()) sentAtMs = clock.elapsed();
        return done && writer().idle();
      },
      20000);
  reader.join();
  ticker.stop();

  EXPECT_GE(sentAtMs, 400) << "the line did not have to wait for the device";
  EXPECT_TRUE(answeredWhileSending) << "the receive poll runs while the line goes out";
  EXPECT_GT(ticks, 50);
  EXPECT_LT(longestGap, 250) << "the event loop stalled";
  ASSERT_EQ(arrived.size(), filler + bytes.size());
  EXPECT_EQ(arrived.substr(0, filler), std::string(filler, '~'));
  EXPECT_TRUE(arrived.substr(filler) == bytes) << "the line arrived changed or out of order";
  EXPECT_EQ(log(), QString::fromLatin1(line) + "\nOK");
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 2048 RX: 4");
}

TEST_F(LiveSendE2eTest, TwoLongLinesSentBackToBackArriveWholeAndInOrder) {
  PtyPair device;
  const auto [first, second] = sendTwoLinesUnread(device);

  std::string arrived;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    arrived = device.receive(40004, 10000);
    done = true;
  });
  waitUntil([&] { return done && writer().idle(); }, 15000);
  reader.join();
  EXPECT_EQ(arrived.size(), 40004u);
  EXPECT_TRUE(arrived == first + "\r" + second + "\r") << "the bytes differ";
  EXPECT_TRUE(notices().empty());
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 40004 RX: 0");
}

TEST_F(LiveSendE2eTest, DisconnectAbandonsTheRestSaysHowMuchOfWhichLineAndTheDeviceOpensAgain) {
  PtyPair device;
  connectAt(device, 7);
  const std::string lines[] = {pattern(20001, 1), pattern(20001, 2), pattern(20001, 3)};
  for (const std::string& line : lines) typeAndSend(line, true);
  waitUntil([] { return false; }, 200);
  ASSERT_FALSE(writer().idle());

  form().topBar().port.BTConnect->click();
  ASSERT_FALSE(terminal->link().PortOpen());
  EXPECT_TRUE(writer().idle());
  const std::vector<Notice> cut = notices();
  ASSERT_EQ(cut.size(), 3u) << log().right(600).toStdString();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cut[i].line, named(lines[i]));
    EXPECT_EQ(cut[i].total, 20002);
    EXPECT_EQ(cut[i].reason, "порт закрыт");
  }
  EXPECT_GT(cut[0].unsent, 0);
  EXPECT_LT(cut[0].unsent, 20002);
  EXPECT_EQ(cut[1].unsent, 20002);
  EXPECT_EQ(cut[2].unsent, 20002);
  // The device gets exactly the part the report leaves out.
  const size_t wentOut = static_cast<size_t>(20002 - cut[0].unsent);
  EXPECT_TRUE(device.receive(wentOut, 5000) == lines[0].substr(0, wentOut));

  const double cpuBefore = processCpuSeconds();
  waitUntil([] { return false; }, 1000);
  EXPECT_LT(processCpuSeconds() - cpuBefore, 0.5);

  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());
  typeAndSend("again");
  EXPECT_EQ(device.receive(6, 5000), "again\r");
}

TEST_F(LiveSendE2eTest, AHangUpAbandonsTheRestWithoutSpinningAndTheNextDeviceWorks) {
  PtyPair device;
  const auto [first, second] = sendTwoLinesUnread(device);

  device.hangUp();
  ASSERT_TRUE(waitUntil([&] { return notices().size() == 2; }, 3000)) << log().right(600).toStdString();
  const std::vector<Notice> cut = notices();
  EXPECT_EQ(cut[0].line, named(first));
  EXPECT_GT(cut[0].unsent, 0);
  EXPECT_LT(cut[0].unsent, 20002);
  EXPECT_EQ(cut[1].line, named(second));
  EXPECT_EQ(cut[1].unsent, 20002);
  for (const Notice& n : cut) EXPECT_EQ(n.reason, "ошибка записи в порт");
  EXPECT_TRUE(writer().idle());

  const double cpuBefore = processCpuSeconds();
  waitUntil([] { return false; }, 1000);
  EXPECT_LT(processCpuSeconds() - cpuBefore, 0.5);

  form().topBar().port.BTConnect->click();
  ASSERT_FALSE(terminal->link().PortOpen());
  PtyPair other;
  connectTo(other.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());
  typeAndSend("again");
  EXPECT_EQ(other.receive(6, 5000), "again\r");
  EXPECT_EQ(notices().size(), 2u);
}

TEST_F(LiveSendE2eTest, ADeviceThatTakesNothingHasTheRestAbandonedAtTheStallLimit) {
  PtyPair device;
  connectAt(device, 12);
  ASSERT_EQ(terminal->link().PortConfig().baudRate, 921600);
  // The pty takes about 12 KB; the 18 KB left allow 11 bit times a byte at
  // 921600 baud and a second: about 1.2 s from the last byte taken.
  const std::string line = pattern(30001, 4);
  QElapsedTimer clock;
  clock.start();
  typeAndSend(line, true);
  // Waiting for room is one wait on the port, not a poll: the writer is not
  // woken while the pty stays full.
  const long long pumpsBefore = writer().pumps();
  ASSERT_TRUE(waitUntil([&] { return !notices().empty(); }, 10000));
  const qint64 waited = clock.elapsed();
  EXPECT_GE(waited, 1000);
  EXPECT_LT(waited, 4000);
  EXPECT_LE(writer().pumps() - pumpsBefore, 10) << "waiting for room must not spin";

  const std::vector<Notice> cut = notices();
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].line, named(line));
  EXPECT_EQ(cut[0].total, 30002);
  EXPECT_EQ(cut[0].reason, "устройство не принимает данные");
  EXPECT_TRUE(writer().idle());
  const size_t wentOut = static_cast<size_t>(30002 - cut[0].unsent);
  ASSERT_GT(wentOut, 0u);
  ASSERT_LT(wentOut, 30002u);
  EXPECT_TRUE(device.receive(wentOut, 5000) == line.substr(0, wentOut));

  // The device reads again: the next line goes out whole.
  typeAndSend("again");
  EXPECT_EQ(device.receive(6, 5000), "again\r");
  EXPECT_TRUE(terminal->link().PortOpen());
}

}  // namespace
