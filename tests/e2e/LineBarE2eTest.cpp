// The line bar against a real pseudo-terminal: XON/XOFF reaches the device
// while connected, a parity the pty cannot keep is refused and told, and a
// pty's missing modem lines grey the line controls with the system's reason,
// once, without a message box.
#include <termios.h>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <cstring>

#include "support/E2eHarness.h"
#include "support/PtyPair.h"
#include "ui/LineLamp.h"

namespace {

using LineBarE2eTest = E2eHarness;

void choose(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

TEST_F(LineBarE2eTest, APtyHasNoModemLinesAndKeepsOnlyWhatItCan) {
  PtyPair device;
  start();
  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());
  LineBar& bar = form().lineBar();
  const QString reason = QString::fromUtf8(std::strerror(ENOTTY));
  for (QWidget* control : {static_cast<QWidget*>(bar.BTDTR), static_cast<QWidget*>(bar.BTRTS),
                           static_cast<QWidget*>(bar.BTBreak), static_cast<QWidget*>(bar.ModemLamps)}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(control->toolTip().startsWith("Этот порт не поддерживает "))
        << control->toolTip().toStdString();
    EXPECT_TRUE(control->toolTip().endsWith(reason));
  }
  EXPECT_TRUE(notifier.messages.isEmpty());
  EXPECT_TRUE(notifier.errors.isEmpty());

  // XON/XOFF at once, while connected; back to none.
  choose(bar.CBFlowControl, 2);
  EXPECT_EQ(device.settings().c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
  choose(bar.CBFlowControl, 0);
  EXPECT_EQ(device.settings().c_iflag & (IXON | IXOFF), 0u);

  // Even parity: the pty drops it; the user is told and the line stays as it was.
  choose(bar.CBParity, 2);
  ASSERT_EQ(notifier.messages.size(), 1);
  const QString told = notifier.messages[0];
  EXPECT_EQ(told.toStdString(),
            "Устройство не приняло новые настройки линии, остались прежние.\nУстройство: " +
                device.slavePath() + "\nПричина: устройство не принимает контроль чётности");
  EXPECT_EQ(bar.CBParity->currentText(), "Нет");
  EXPECT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(device.settings().c_cflag & PARENB, 0u);

  // The line still carries bytes.
  form().consoleRow().MainStrCmd->setText("ok");
  form().consoleRow().ButtonSend->click();
  EXPECT_EQ(device.receive(3), "ok\r");
}

}  // namespace
