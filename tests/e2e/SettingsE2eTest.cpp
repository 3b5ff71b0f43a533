// Friday's window on Monday: the program is set up, closed the way a user
// closes it, and started again in the same folder on the real platform.
// Every stored control comes back, and the restored modes work: the period
// timer sends the HEX console line with its stored tail to a real
// pseudo-terminal without a click. A device path longer than the record's
// five characters comes back whole, and Connect opens it again.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "assist/AppearanceController.h"
#include "macros/MacroStore.h"
#include "receive/ReceiveController.h"
#include "sending/SendModeController.h"
#include "support/E2eHarness.h"
#include "support/PtyPair.h"
#include "ui/LogWindow.h"
#include "ui/UpDownArrows.h"
#include "ui/WidgetColors.h"

namespace {

using SettingsE2eTest = E2eHarness;

TEST_F(SettingsE2eTest, EverythingSetBeforeACloseIsThereAfterTheRestart) {
  start();
  TForm1& f = form();
  f.show();
  f.topBar().port.ComPort->setCurrentText("USB3");
  f.topBar().port.BaudRate->setCurrentIndex(7);  // 115200
  f.topBar().port.ComBits->setCurrentIndex(3);   // 8: a pty takes no other
  f.topBar().port.ComStopBits->setCurrentIndex(2);
  for (int i = 0; i < 3; ++i) f.topBar().log.TimeOutRx->upButton()->click();
  f.topBar().log.FiltrLog->setText("OK");
  for (int i = 0; i < 4; ++i) f.topBar().view.BTPalitra->click();  // lime on black
  for (int i = 0; i < 4; ++i) f.topBar().view.Srift->upButton()->click();
  f.logPanel().output.VisTime->click();
  f.logPanel().output.RBHEX->click();
  f.consoleRow().AddStrCmd->setText("0D");
  f.consoleRow().MainStrCmd->setText("50 49 4E 47 ");
  f.logPanel().sendMode.PeriodTX->setText("200");
  f.logPanel().sendMode.RBPeriod->click();
  f.logPanel().sendMode.SendAsReconn->click();
  f.macroPanel().macros.RbData->click();
  terminal->macros().SetCurrentList(37);  // as by paging, without 36 clicks
  const int separation = terminal->receive().RxIdleTimeoutMs();
  const QColor background = backgroundColor(f.consoleRow().MainStrCmd);
  const QColor text = textColor(f.consoleRow().MainStrCmd);
  ASSERT_EQ(background, QColor(0, 0, 0));

  ASSERT_TRUE(f.close()) << "the close went ahead";
  terminal.reset();

  start();
  TForm1& g = form();
  EXPECT_EQ(g.topBar().port.ComPort->currentText(), "USB3");
  EXPECT_EQ(g.topBar().port.BaudRate->currentText(), "115200");
  EXPECT_EQ(g.topBar().port.ComBits->currentText(), "8");
  EXPECT_EQ(g.topBar().port.ComStopBits->currentText(), "2");
  EXPECT_EQ(terminal->receive().RxIdleTimeoutMs(), separation);
  EXPECT_EQ(g.topBar().log.TimeOutAns->text(), QString("TimeRX: %1").arg(separation));
  EXPECT_EQ(g.topBar().log.FiltrLog->text(), "OK");
  EXPECT_EQ(backgroundColor(g.consoleRow().MainStrCmd), background);
  EXPECT_EQ(textColor(g.consoleRow().MainStrCmd), text);
  EXPECT_EQ(backgroundColor(g.logViews().MainWindow), background);
  EXPECT_EQ(g.topBar().view.SriftText->text(), "12");
  EXPECT_EQ(g.logViews().MainWindow->font().pointSize(), 12);
  EXPECT_TRUE(g.logPanel().output.VisTime->isChecked());
  EXPECT_TRUE(g.logPanel().output.RBHEX->isChecked());
  EXPECT_EQ(g.consoleRow().AddStrCmd->text(), "0D");
  EXPECT_EQ(g.consoleRow().MainStrCmd->text(), "50 49 4E 47 ");
  EXPECT_EQ(g.logPanel().sendMode.PeriodTX->text(), "200");
  EXPECT_TRUE(g.logPanel().sendMode.RBPeriod->isChecked());
  EXPECT_TRUE(terminal->sendModes().periodTimer()->isActive());
  EXPECT_TRUE(g.logPanel().sendMode.SendAsReconn->isChecked());
  EXPECT_TRUE(g.macroPanel().macros.RbData->isChecked());
  EXPECT_EQ(terminal->macros().GetCurrentList(), 37);
  EXPECT_EQ(g.macroPanel().macros.CBLists->currentIndex(), 36);
  EXPECT_TRUE(notifier.errors.isEmpty());

  // The restored modes at work: connecting sends once (SendAsReconn), and
  // the period timer goes on sending, the HEX line with its stored tail.
  PtyPair device;
  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen())
      << notifier.messages.join("; ").toStdString() << " " << notifier.errors.join("; ").toStdString();
  std::string received;
  EXPECT_TRUE(waitUntil([&] {
    received += device.receive(0, 10);
    return received.size() >= 15;
  }));
  EXPECT_EQ(received.substr(0, 15), "PING\rPING\rPING\r");
}

TEST_F(SettingsE2eTest, ADevicePathLongerThanFiveCharactersConnectsAgainAfterARestart) {
  PtyPair device;
  ASSERT_GT(device.slavePath().size(), 5u) << device.slavePath();
  start();
  form().show();
  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());
  form().topBar().port.BTConnect->click();
  ASSERT_FALSE(terminal->link().PortOpen());
  ASSERT_TRUE(form().close()) << "the close went ahead";
  terminal.reset();

  start();
  EXPECT_EQ(form().topBar().port.ComPort->currentText().toStdString(), device.slavePath());
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen()) << notifier.errors.join("; ").toStdString();
  form().consoleRow().MainStrCmd->setText("AT");
  QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return);
  EXPECT_EQ(device.receive(3), "AT\r");
}

}  // namespace
