// Lines typed into the console reach a real pseudo-terminal as exactly the
// bytes of the line and its tail, escapes and checksums included, in both
// output modes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>
#include <atomic>
#include <cstdio>
#include <thread>

#include "support/E2eHarness.h"
#include "support/PtyPair.h"
#include "transmit/PortWriter.h"
#include "ui/LogWindow.h"

namespace {

using TransmitE2eTest = E2eHarness;

TEST_F(TransmitE2eTest, TypedLinesArriveWithTheirTailEscapesAndChecksums) {
  struct Case {
    bool hex;
    QString tail;
    QString line;
    std::string bytes;
  };
  const Case cases[] = {
      {false, "$0D$0A", "AT+GMR", "AT+GMR\r\n"},
      // Raw bytes a cooked line would mangle: NUL, XON/XOFF, DEL, 0xFF.
      {false, "$00$11$13$7F$FF", "x", std::string("x\x00\x11\x13\x7F\xFF", 6)},
      {false, "*[XOR_8 (1..n)]$0D$0A", "$GPGSA", "$GPGSA*42\r\n"},
      {false, "$[SUM_8(0..n)]", "123", "123\x96"},
      {true, " [SUM_8(0..n)]", "01 02 03", "\x01\x02\x03\x06"},
      {true, " 0D 0A", "41 54", "AT\r\n"},
      {true, " [FF - SUM_8(2..n)]", "0A 0D FF 00", std::string("\x0A\x0D\xFF\x00\x00", 5)},
  };
  PtyPair device;
  start();
  form().topBar().port.BaudRate->setCurrentIndex(7);
  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());

  size_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString() + " + " + c.tail.toStdString());
    (c.hex ? form().logPanel().output.RBHEX : form().logPanel().output.RBASCII)->click();
    form().consoleRow().AddStrCmd->setText(c.tail);
    form().consoleRow().MainStrCmd->setText(c.line);
    QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return);
    EXPECT_TRUE(form().consoleRow().MainStrCmd->text().isEmpty());
    // The device reads each line before the next one is typed.
    EXPECT_EQ(device.receive(c.bytes.size(), 5000), c.bytes);
    total += c.bytes.size();
  }
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), QString("TX: %1 RX: 0").arg(total));
  EXPECT_TRUE(notifier.modalWindows.isEmpty());
  EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(TransmitE2eTest, ALineFarLongerThanAnEditorsUsualLimitArrivesWholeWithItsChecksum) {
  // 100,000 characters of line and a tail of 40,000 escapes, both beyond the
  // 32,767 a text field takes by default.
  std::string line(100000, ' ');
  unsigned sum = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    line[i] = static_cast<char>('!' + (i * 7919) % 90);
    sum += static_cast<unsigned char>(line[i]);
  }
  QString tail;
  for (int i = 0; i < 10000; ++i) tail += "$55";
  tail += "[SUM_8(0..n)]";
  char checksum[3];
  std::snprintf(checksum, sizeof checksum, "%02X", sum & 0xFF);
  const std::string expected = line + std::string(10000, '\x55') + checksum;

  PtyPair device;
  start();
  form().topBar().port.BaudRate->setCurrentIndex(16);
  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());
  form().consoleRow().AddStrCmd->setText(tail);
  form().consoleRow().MainStrCmd->setText(
      QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
  ASSERT_EQ(form().consoleRow().MainStrCmd->text().size(), static_cast<qsizetype>(line.size()));
  ASSERT_EQ(form().consoleRow().AddStrCmd->text(), tail);

  // The device reads while the program writes: the line is larger than the
  // pty holds, and the rest goes out from the event loop.
  std::string arrived;
  std::atomic<bool> read{false};
  std::thread reader([&] {
    arrived = device.receive(expected.size(), 20000);
    read = true;
  });
  QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return, Qt::ControlModifier);
  waitUntil([&] { return read.load(); }, 25000);
  reader.join();
  EXPECT_TRUE(terminal->portWriter().idle());
  EXPECT_EQ(arrived.size(), expected.size());
  EXPECT_TRUE(arrived == expected) << "the bytes differ";
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), QString("TX: %1 RX: 0").arg(expected.size()));
}

TEST_F(TransmitE2eTest, AnswerArrivingAfterTheSendIsLoggedBehindTheEcho) {
  PtyPair device;
  start();
  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());
  form().consoleRow().MainStrCmd->setText("AT");
  QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return);
  ASSERT_EQ(device.receive(3, 5000), "AT\r");
  device.send("OK\r\n");
  ASSERT_TRUE(waitUntil([&] { return form().logViews().MainWindow->toPlainText().contains("OK"); }));
  EXPECT_TRUE(form().logViews().MainWindow->toPlainText().startsWith("AT\n"));
}

}  // namespace
