// Sends the device cannot take at once, through the real main window on a
// serial port in memory: they wait behind each other while the window and
// the receive poll carry on, and whatever does not go out is reported in the
// log, line by line.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <filesystem>
#include <functional>

#include "serial/ConnectionController.h"
#include "support/TerminalHarness.h"
#include "transmit/OutgoingQueue.h"
#include "transmit/PortWriter.h"
#include "transmit/TransmitController.h"

namespace {

class QueuedSendTest : public TerminalHarness {
 protected:
  void SetUp() override {
    startConnected();
    port.room = 0;
  }
  void send(const std::string& line) { terminal->transmit().SendPortData(line); }
  PortWriter& writer() { return terminal->portWriter(); }
};

TEST_F(QueuedSendTest, LinesTheDeviceCannotTakeYetWaitAndLeaveInOrder) {
  send("one");
  send("two");
  EXPECT_TRUE(port.written.empty());
  EXPECT_TRUE(port.watching());
  EXPECT_EQ(writer().pendingBytes(), 8);
  // Accepted means echoed and counted, whenever the bytes leave.
  EXPECT_EQ(log(), "one\ntwo");
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 8 RX: 0");
  EXPECT_EQ(form().logPanel().stats.LSend->text(), "Send: 2");

  port.makeRoom(5);
  EXPECT_EQ(port.written, "one\rt");
  // The receive poll goes on meanwhile.
  port.incoming = "OK\r\n";
  tickAfter(1);
  tickAfter(1);
  EXPECT_EQ(log(), "one\ntwo\nOK");

  send("three");
  port.makeRoom(4);
  EXPECT_EQ(port.written, "one\rtwo\rt");
  port.makeRoom(-1);
  EXPECT_EQ(port.written, "one\rtwo\rthree\r");
  EXPECT_TRUE(writer().idle());
  EXPECT_FALSE(port.watching());
  EXPECT_EQ(writer().stallLimitMs(), -1);
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 14 RX: 4");
}

TEST_F(QueuedSendTest, WhatDoesNotGoOutIsReportedLineByLine) {
  struct Case {
    const char* what;
    int held;  // of what the device took, what the driver still holds
    std::function<void()> cut;
    bool closed;  // the port is closed afterwards
    QString reason;
  };
  const Case cases[] = {
      {"Disconnect", 0, [this] { form().topBar().port.BTConnect->click(); }, true, "порт закрыт"},
      // Closing throws away what the driver holds: the newest bytes taken.
      {"Disconnect with output in the driver", 3, [this] { form().topBar().port.BTConnect->click(); }, true,
       "порт закрыт"},
      {"unplugged, found by the supervisor", 0,
       [this] {
         port.unplugged = true;
         terminal->connection().CheckConnectTimer();
       },
       true, "порт закрыт"},
      {"a write fails", 0,
       [this] {
         port.writeFails = true;
         port.makeRoom(10);
       },
       false, "ошибка записи в порт"},
      {"the device takes nothing until the limit", 0, [this] { writer().portStalled(); }, false,
       "устройство не принимает данные"},
  };
  const std::string longLine(50, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    terminal.reset();
    // Each case starts afresh: the settings the previous start wrote go.
    std::filesystem::remove("ConfigTerminal");
    port = FakeSerialPort{};
    port.existingPaths = {kDevice};
    startConnected();
    form().topBar().port.AutoConnect->setChecked(true);
    port.room = 4;
    send("first");
    send(longLine);
    port.held = c.held;
    c.cut();
    // A drop-out the user did not ask for is noted after the reports, with its time.
    const bool dropped = c.closed && terminal->connection().ConnectRequested() != 0;

    const QStringList expected = {
        "first", QString::fromStdString(longLine),
        QString("Не отправлено %1 из 6 байт строки «first»: ").arg(2 + c.held) + c.reason,
        "Не отправлено 51 из 51 байт строки «" + QString(40, 'x') + "…»: " + c.reason};
    QStringList lines = log().split('\n');
    if (dropped) {
      ASSERT_EQ(lines.size(), 5);
      EXPECT_TRUE(QRegularExpression("^ \\[ \\d\\d:\\d\\d:\\d\\d:\\d{3} \\* \\] Связь с портом " +
                                     QRegularExpression::escape(kDevice) + " потеряна$")
                      .match(lines.takeLast())
                      .hasMatch());
    }
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(writer().idle());
    EXPECT_FALSE(port.watching());
    EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 57 RX: 0")
        << "the total counts what was accepted";
    EXPECT_EQ(terminal->link().PortOpen(), !c.closed);

    // Nothing is left over to cut the next line.
    port.unplugged = port.writeFails = false;
    port.room = -1;
    port.written.clear();
    // Connect again: by hand after a Disconnect, by the supervisor after a drop.
    if (c.closed && terminal->connection().ConnectRequested() == 0) form().topBar().port.BTConnect->click();
    if (c.closed) terminal->connection().CheckConnectTimer();
    ASSERT_TRUE(terminal->link().PortOpen());
    send("next");
    EXPECT_EQ(port.written, "next\r");
    // The reopen is noted too.
    EXPECT_EQ(log().split('\n').size(), dropped ? 7 : 5);
  }
}

TEST_F(QueuedSendTest, TheStallLimitCoversWhatIsLeftAndRestartsWithEveryByteTaken) {
  // 9600 baud, eleven bits a byte, and a second.
  send(std::string(2047, 'a'));
  EXPECT_EQ(writer().stallLimitMs(), 2048 * 11 * 1000 / 9600 + 1000);
  port.held = 900;
  port.makeRoom(1048);
  EXPECT_EQ(writer().stallLimitMs(), (1000 + 900) * 11 * 1000 / 9600 + 1000)
      << "what the driver holds must drain before it takes more";
  port.makeRoom(-1);
  EXPECT_EQ(writer().stallLimitMs(), -1);
}

// A sender of a long run hears that the writer runs low once, as what waits
// falls below the mark, in time to add more before the line falls idle.
TEST_F(QueuedSendTest, TheWriterSaysOnceThatItRunsLowBeforeItDrains) {
  int low = 0;
  int drained = 0;
  QObject::connect(&writer(), &PortWriter::runningLow, [&] { ++low; });
  QObject::connect(&writer(), &PortWriter::drained, [&] { ++drained; });
  const long long mark = PortWriter::kRunningLowBytes;
  send(std::string(mark + 99, 'x'));  // with its carriage return, the mark and 100
  port.makeRoom(100);
  EXPECT_EQ(low, 0) << "at the mark, not below it";
  port.makeRoom(1);
  EXPECT_EQ(low, 1);
  port.makeRoom(1000);
  EXPECT_EQ(low, 1) << "said once";
  EXPECT_EQ(drained, 0);
  port.makeRoom(-1);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(drained, 1);
}

// A line that would take the writer's queue past its bound is refused whole:
// the log says so, and it is neither echoed nor counted nor half-queued.
TEST_F(QueuedSendTest, ALineThatWouldOverfillTheQueueIsRefusedWholeWithANotice) {
  const long long bound = OutgoingQueue::kMaxPendingBytes;
  // The filter keeps the big line out of the window and lets the short
  // ones in, so an echo of the refused line would show.
  form().topBar().log.FiltrLog->setText("o");
  const std::string big(bound - 4, 'x');
  send(big);  // with its carriage return, three bytes short of the bound
  ASSERT_EQ(writer().pendingBytes(), bound - 3);

  send("four");
  EXPECT_EQ(log(), "Не отправлено 5 из 5 байт строки «four»: очередь передачи заполнена (16 МиБ)");
  EXPECT_EQ(writer().pendingBytes(), bound - 3);
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), QString("TX: %1 RX: 0").arg(bound - 3))
      << "the refused line is not counted";

  send("ok");  // fits exactly
  EXPECT_EQ(writer().pendingBytes(), bound);
  EXPECT_EQ(log().split('\n').last(), "ok");
  EXPECT_EQ(form().logPanel().stats.LSend->text(), "Send: 1");
  port.makeRoom(-1);
  ASSERT_EQ(port.written.size(), static_cast<size_t>(bound));
  EXPECT_EQ(port.written.substr(bound - 5), "x\rok\r");
}

}  // namespace
