// A file sent to a real pseudo-terminal through the "Файл…" window: every
// byte of 16 MiB of random data reaches the virtual device in order
// (checked by its running hash), the log shows the transfer as one entry;
// a paced transfer cancelled part-way says how many bytes did not go out,
// and exactly the rest reached the device; line by line, each line waits
// for the device's answer; a file dropped on the console line opens the
// same window with that file.
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QUrl>
#include <QtTest/QTest>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "filesend/FileSendController.h"
#include "filesend/FileSendWindow.h"
#include "receive/ReceiveController.h"
#include "support/E2eHarness.h"
#include "support/VirtualDevice.h"
#include "transmit/PortWriter.h"
#include "ui/LogWindow.h"
#include "vdevice/ByteDigest.h"

namespace {

class FileSendE2eTest : public E2eHarness {
 protected:
  // Writes `bytes` into the working folder as `name`; its full path.
  std::string writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir.file(name), std::ios::binary) << bytes;
    return dir.file(name);
  }
  FileSendController& sender() { return terminal->fileSend(); }
  FileSendWindow& window() { return *sender().window(); }
  QString log() const { return terminal->form().logViews().MainWindow->toPlainText(); }
  // Opens the window with the line bar's button and starts `path`.
  void sendFile(const std::string& path) {
    form().fileSend().BTSendFile->click();
    ASSERT_NE(sender().window(), nullptr);
    ASSERT_TRUE(window().isVisible());
    window().FilePath->setText(QString::fromStdString(path));
    window().BTStart->click();
    ASSERT_TRUE(sender().sending() || notifier.errors.isEmpty());
  }
  // Waits until every byte handed over has left the program.
  bool waitUntilSent(int timeoutMs) {
    return waitUntil([&] { return !sender().sending() && terminal->portWriter().idle(); }, timeoutMs);
  }
  static std::string digestOf(const std::string& bytes) {
    ByteDigest digest;
    digest.add(bytes);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(digest.value()));
    return std::to_string(bytes.size()) + " " + hash;
  }
};

std::string randomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

TEST_F(FileSendE2eTest, EveryByteOfALargeRandomFileArrivesInOrderAndTheLogShowsOneEntry) {
  // Several windows of the writer, and every byte value (NUL, XON, XOFF, CR
  // and the rest a cooked line would mangle).
  const std::string bytes = randomBytes(16 * 1024 * 1024 + 4321, 26);
  const std::string path = writeFile("image.bin", bytes);
  VirtualDevice device({{}, "silent", {}});
  start();
  connectTo(device.path());
  ASSERT_TRUE(terminal->link().PortOpen());

  sendFile(path);
  ASSERT_TRUE(waitUntilSent(120000));
  ASSERT_TRUE(waitUntil([&] { return device.received() == static_cast<long>(bytes.size()); }, 20000))
      << device.received() << " of " << bytes.size();
  EXPECT_EQ(device.digest(), digestOf(bytes));

  const QString entry = QString("Файл image.bin : %1 байт").arg(bytes.size());
  EXPECT_EQ(log().count(entry), 1) << log().toStdString();
  EXPECT_LT(log().size(), 400) << "one entry, none of the bytes";
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), QString("TX: %1 RX: 0").arg(bytes.size()));
  EXPECT_EQ(window().Progress->value(), 1000);
  EXPECT_TRUE(window().ProgressText->text().startsWith(QString("%1 из %1 байт").arg(bytes.size())))
      << window().ProgressText->text().toStdString();
  EXPECT_TRUE(window().BTStart->isEnabled());
  EXPECT_FALSE(window().BTCancel->isEnabled());
  EXPECT_TRUE(notifier.errors.isEmpty());
  EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(FileSendE2eTest, CancelPartWaySaysWhatDidNotGoOutAndTheDeviceHasExactlyTheRest) {
  const std::string bytes(20000, 'q');
  const std::string path = writeFile("slow.txt", bytes);
  VirtualDevice device({{}, "silent", {}});
  start();
  connectTo(device.path());
  ASSERT_TRUE(terminal->link().PortOpen());
  form().fileSend().BTSendFile->click();
  window().CharDelay->setValue(1);

  sendFile(path);
  ASSERT_TRUE(sender().sending());
  ASSERT_TRUE(waitUntil([&] { return device.received() >= 20; }, 10000));
  window().BTCancel->click();
  EXPECT_FALSE(sender().sending());
  EXPECT_TRUE(window().BTStart->isEnabled());

  const QRegularExpression told(
      "Не отправлено (\\d+) из 20000 байт строки «Файл slow.txt : 20000 байт»: передача отменена");
  const QRegularExpressionMatch match = told.match(log());
  ASSERT_TRUE(match.hasMatch()) << log().toStdString();
  const long unsent = match.captured(1).toLong();
  EXPECT_GT(unsent, 0);
  EXPECT_LE(unsent, 20000 - 20);
  // What the driver already had still goes out, and nothing more.
  ASSERT_TRUE(waitUntil([&] { return terminal->portWriter().idle(); }, 5000));
  waitUntil([] { return false; }, 200);
  EXPECT_EQ(device.received(), 20000 - unsent);
  EXPECT_EQ(log().count("Не отправлено"), 1) << log().toStdString();
}

TEST_F(FileSendE2eTest, LineByLineEachLineWaitsForTheDevicesAnswer) {
  const std::string lines = "L1\r\nL2\r\nL3\r\nL4";
  const std::string path = writeFile("script.txt", lines);
  VirtualDevice device({{}, "answer", "OK"});
  start();
  terminal->receive().setRxIdleTimeoutMs(20);
  connectTo(device.path());
  ASSERT_TRUE(terminal->link().PortOpen());
  form().fileSend().BTSendFile->click();
  window().AfterAnswer->setChecked(true);

  sendFile(path);
  ASSERT_TRUE(waitUntilSent(10000));
  // The last line has no line end: the device answers the first three.
  ASSERT_TRUE(waitUntil([&] { return log().count("OK") == 3; }, 5000)) << log().toStdString();
  EXPECT_EQ(device.received(), static_cast<long>(lines.size()));
  // Each line after the first came after the answer to the one before it.
  EXPECT_EQ(device.request("turnarounds", "turnarounds ").substr(0, 14), "turnarounds 3 ");
}

TEST_F(FileSendE2eTest, AFileDroppedOnTheConsoleLineOpensTheSameWindowWithIt) {
  const std::string path = writeFile("dropped.bin", "hello\n");
  VirtualDevice device({{}, "silent", {}});
  start();
  connectTo(device.path());
  QLineEdit* line = form().consoleRow().MainStrCmd;
  line->setText("ATI");

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &drop);

  ASSERT_NE(sender().window(), nullptr);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().FilePath->text().toStdString(), path);
  EXPECT_EQ(line->text(), "ATI") << "a file is not text for the line";
  window().BTStart->click();
  ASSERT_TRUE(waitUntilSent(5000));
  ASSERT_TRUE(waitUntil([&] { return device.received() == 6; }, 5000));
  EXPECT_EQ(device.digest(), digestOf("hello\n"));
}

}  // namespace

namespace {

// Every underlined letter of the window's labels leads to a field, and
// every control says on hover what it does.
TEST_F(FileSendE2eTest, EveryLabelLeadsToItsFieldAndEveryControlExplainsItself) {
  start();
  sender().open();
  ASSERT_NE(sender().window(), nullptr);
  for (const QLabel* label : window().findChildren<QLabel*>()) {
    if (!label->text().contains('&')) continue;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_NE(label->buddy(), nullptr);
  }
  for (const QWidget* control : window().findChildren<QWidget*>()) {
    if (!(control->focusPolicy() & Qt::TabFocus) || control->parentWidget()->inherits("QAbstractSpinBox"))
      continue;
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_FALSE(control->toolTip().isEmpty());
  }
}

}  // namespace
