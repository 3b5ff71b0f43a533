// AutoConnect against the virtual device: it goes away (an unplugged
// adapter), the chooser turns yellow, the program stays idle while it is
// gone, and it is reopened under the same name when it comes back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "support/E2eHarness.h"
#include "support/ProcessCpu.h"
#include "support/VirtualDevice.h"
#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/WidgetColors.h"

namespace {

using AutoConnectE2eTest = E2eHarness;

TEST_F(AutoConnectE2eTest, UnpluggedDeviceGoesYellowCostsNothingAndComesBackGreen) {
  VirtualDevice device({dir.file("ttyVirtual"), "silent", ""});
  start();
  connectTo(device.path());
  ASSERT_TRUE(terminal->link().PortOpen());
  form().topBar().port.AutoConnect->click();  // the warning is recorded, not shown
  form().logPanel().sendMode.SendAsReconn->setChecked(true);
  form().consoleRow().MainStrCmd->setText("hello");

  device.unplug();
  EXPECT_TRUE(
      waitUntil([&] { return backgroundColor(form().topBar().port.ComPort) == colors::yellow(); }, 5000))
      << "the supervisor ticks once a second";
  EXPECT_FALSE(terminal->link().PortOpen());

  // While the device is gone, the program only tries to reopen it once a
  // second: far less than a core (a spinning loop would use all of it).
  const double cpuBefore = processCpuSeconds();
  waitUntil([] { return false; }, 2000);
  EXPECT_LT(processCpuSeconds() - cpuBefore, 1.0);

  device.plug();
  EXPECT_TRUE(
      waitUntil([&] { return backgroundColor(form().topBar().port.ComPort) == colors::green(); }, 5000));
  EXPECT_TRUE(terminal->link().PortOpen());
  // After the settling wait the console line goes out on its own.
  EXPECT_TRUE(waitUntil([&] { return device.received() >= 6; }, 5000));
  // The log says when the device went and when it came back.
  const QString log = form().logViews().MainWindow->toPlainText();
  const QString path = QString::fromStdString(device.path());
  const QRegularExpression lost(
      "^ \\[ [\\d:]{12} \\* \\] Связь с портом " + QRegularExpression::escape(path) + " потеряна$",
      QRegularExpression::MultilineOption);
  const QRegularExpression back(
      "^ \\[ [\\d:]{12} \\* \\] Порт " + QRegularExpression::escape(path) + " открыт снова$",
      QRegularExpression::MultilineOption);
  EXPECT_TRUE(lost.match(log).hasMatch()) << log.toStdString();
  EXPECT_TRUE(back.match(log).hasMatch()) << log.toStdString();
  EXPECT_LT(lost.match(log).capturedStart(), back.match(log).capturedStart());
}

}  // namespace
