// Connect and Disconnect against a real pseudo-terminal: the line settings
// chosen in the window are the ones the device sees.
#include <sys/stat.h>
#include <termios.h>

#include <QComboBox>
#include <QPushButton>
#include <cerrno>
#include <cstring>

#include "platform/LineRate.h"
#include "platform/PosixSerialPort.h"
#include "support/E2eHarness.h"
#include "support/PermissionChecks.h"
#include "support/PtyPair.h"

namespace {

using ConnectionE2eTest = E2eHarness;

// First line of every open-failure notice. The expected texts below are built from it, then the
// device line, then the reason line.
const QString kOpenFailed = "Что-то не открывается порт.";

// Uses the C library's own text for the errno, so the expectation matches the wording on the
// machine running the test.
QString reason(int error) {
  return "Причина: " + QString::fromUtf8(std::strerror(error));
}

// One pty serves every case. Each pass connects with the chosen settings, reads back what the line
// carries, then disconnects so the next pass reopens with new settings.
TEST_F(ConnectionE2eTest, EachBaudRateAndStopBitsReachTheDevice) {
  struct Case {
    int baudIndex;
    speed_t speed;
    int stopIndex;
    bool twoStopBits;
  };
  // baudIndex is the rate list's item index, and only some items are tried (for example 12 and
  // 16). Stop index 0 means one stop bit and 2 means two.
  const Case cases[] = {
      {0, B1200, 0, false},   {1, B2400, 2, true},    {2, B4800, 0, false},     {3, B9600, 2, true},
      {4, B19200, 0, false},  {5, B38400, 2, true},   {6, B57600, 0, false},    {7, B115200, 2, true},
      {8, B230400, 0, false}, {12, B921600, 2, true}, {16, B3000000, 0, false},
  };
  PtyPair device;
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baudIndex);
    form().topBar().port.BaudRate->setCurrentIndex(c.baudIndex);
    form().topBar().port.ComStopBits->setCurrentIndex(c.stopIndex);
    connectTo(device.slavePath());
    ASSERT_TRUE(terminal->link().PortOpen());
    const termios seen = device.settings();
    EXPECT_EQ(cfgetospeed(&seen), c.speed);
    EXPECT_EQ((seen.c_cflag & CSTOPB) != 0, c.twoStopBits);
    // Besides rate and stop bits, every case checks the untouched defaults: 8 data bits, no
    // parity, no hardware flow control.
    EXPECT_EQ(seen.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(seen.c_cflag & (PARENB | CRTSCTS), 0u);
    // Clicking again disconnects. The assert stops the loop if the port stays open, because the
    // next connect would not start from a closed port.
    form().topBar().port.BTConnect->click();
    ASSERT_FALSE(terminal->link().PortOpen());
  }
  EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(ConnectionE2eTest, ARateTypedIntoTheFieldIsTheRateTheDeviceSees) {
  PtyPair device;
  start();
  struct Case {
    QString typed;
    int seen;
  };
  // A listed rate typed by hand, rates no item offers, and text that is no
  // number (the selected item's rate then, 1200).
  const Case cases[] = {{"460800", 460800}, {"250000", 250000}, {"31250", 31250}, {"fast", 1200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Going back to item 0 first fixes the fallback for text that is no number: "fast" then opens
    // at item 0's rate, 1200.
    form().topBar().port.BaudRate->setCurrentIndex(0);
    form().topBar().port.BaudRate->setEditText(c.typed);
    connectTo(device.slavePath());
    ASSERT_TRUE(terminal->link().PortOpen());
    // The rate is read as a plain number from the master side, because rates such as 250000 or
    // 31250 have no B constant to compare against.
    EXPECT_EQ(linerate::current(device.masterFd()), c.seen);
    form().topBar().port.BTConnect->click();
  }
  EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(ConnectionE2eTest, SettingsTheDeviceCannotTakeAreRefusedAndTheDeviceIsReleasedLater) {
  PtyPair device;
  start();
  // A pseudo-terminal always carries 8 data bits, so 7 bits and also 5 bits
  // with 1.5 stop bits are refused; 1.5 stop bits with 8 data bits do not
  // exist on Linux.
  struct Case {
    int bitsIndex;
    int stopIndex;
  };
  // Bits index 2 is 7 data bits and index 3 is 8. Stop index 1 is 1.5 stop bits, so the cases are
  // 7/1, 5/1.5 and 8/1.5.
  for (const Case c : {Case{2, 0}, Case{0, 1}, Case{3, 1}}) {
    // Cleared each pass so each refusal must give exactly one notice.
    notifier.clear();
    form().topBar().port.ComBits->setCurrentIndex(c.bitsIndex);
    form().topBar().port.ComStopBits->setCurrentIndex(c.stopIndex);
    connectTo(device.slavePath());
    EXPECT_FALSE(terminal->link().PortOpen());
    EXPECT_EQ(form().topBar().port.BTConnect->text(), "Connect");
    EXPECT_EQ(notifier.messages.size(), 1);
  }
  // Only 8 data bits with one stop bit opens. It succeeds only if every refused attempt closed the
  // device again.
  form().topBar().port.ComBits->setCurrentIndex(3);
  form().topBar().port.ComStopBits->setCurrentIndex(0);
  connectTo(device.slavePath());
  EXPECT_TRUE(terminal->link().PortOpen()) << "the handle held after the refusal was released first";
}

TEST_F(ConnectionE2eTest, DisconnectReleasesTheDeviceForOtherPrograms) {
  PtyPair device;
  start();
  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());

  // A second open from the test process fails while the program holds the device and works once
  // Disconnect has run.
  PosixSerialPort other{device.slavePath()};
  EXPECT_FALSE(other.open()) << "the program holds the device exclusively";
  form().topBar().port.BTConnect->click();
  EXPECT_TRUE(other.open());
  other.close();
}

TEST_F(ConnectionE2eTest, MissingDeviceAndEmptyNameSayWhy) {
  start();
  connectTo("/dev/does-not-exist-qv");
  EXPECT_EQ(notifier.messages,
            QStringList({kOpenFailed + "\nУстройство: /dev/does-not-exist-qv\n" + reason(ENOENT)}));
  notifier.clear();
  // With nothing selected in the chooser, the empty name stays empty and gets the "choose a port"
  // notice.
  form().topBar().port.ComPort->setCurrentIndex(-1);
  connectTo("");
  EXPECT_EQ(notifier.messages, QStringList({"Выбери порт!"}));
}

TEST_F(ConnectionE2eTest, ADeviceHeldElsewhereOrNotOursToOpenSaysWhatToDo) {
  PtyPair device;
  const QString path = QString::fromStdString(device.slavePath());
  start();

  PosixSerialPort other{device.slavePath()};
  // The test holds the device first, so the program's open fails with EBUSY and the notice adds
  // advice to close the other program.
  ASSERT_TRUE(other.open());
  connectTo(device.slavePath());
  EXPECT_EQ(notifier.messages,
            QStringList({kOpenFailed + "\nУстройство: " + path + "\n" + reason(EBUSY) +
                         "\nПорт занят другой программой: закройте её и подключитесь снова."}));
  other.close();

  notifier.clear();
  // Mode 0 plus the PermissionChecks scope around the connect make the open fail with EACCES.
  ASSERT_EQ(chmod(device.slavePath().c_str(), 0), 0);
  {
    PermissionChecks asAUser;
    connectTo(device.slavePath());
  }
  EXPECT_FALSE(terminal->link().PortOpen());
  ASSERT_EQ(notifier.messages.size(), 1);
  // Which group to join depends on the machine's pty group; the advice
  // itself is checked where the notice is composed.
  const QStringList lines = notifier.messages[0].split('\n');
  // Four lines: the header, the device, the reason, and advice whose wording depends on the
  // machine.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines.mid(0, 3), QStringList({kOpenFailed, "Устройство: " + path, reason(EACCES)}));
  EXPECT_TRUE(lines[3].startsWith("Нет прав на доступ к устройству.")) << lines[3].toStdString();
}

}  // namespace
