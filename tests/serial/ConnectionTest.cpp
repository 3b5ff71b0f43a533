// The port chooser, Connect/Disconnect and the AutoConnect supervision,
// driven through the real main window on a serial port in memory.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "serial/ConnectionController.h"
#include "serial/PortAccessController.h"
#include "support/EventPump.h"
#include "support/TerminalHarness.h"
#include "ui/Colors.h"
#include "ui/WidgetColors.h"

namespace {

// This is the first line of every failed-Connect notice. openFailed puts the device or address
// lines and the reason below it.
const QString kOpenFailed = "Что-то не открывается порт.";
const QString kSettingsRefused =
    "Устройство открылось, но не приняло настройки линии (скорость, биты данных, стоповые биты, чётность, "
    "управление потоком).";

// The notice of a failed Connect: the program's two sentences, then the
// lines below them.
QString openFailed(const QStringList& below) {
  return kOpenFailed + "\n" + below.join("\n");
}

// The expected text comes from strerror on the machine running the test, so it follows that C
// library's wording and locale.
QString reason(int error) {
  return "Причина: " + QString::fromUtf8(std::strerror(error));
}
const QString kAutoConnectWarning =
    "При включенном режиме AutoConnect в некоторых драйверах COM-порта возможны глюки!";

// Collects the entries in list order, so the comparisons also check their order.
QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// This helper and portControlsDisabled are not negations of each other: a mix of enabled and
// disabled controls fails both. BTConnect is left out because it stays enabled to serve as
// Disconnect.
bool portControlsEnabled(TForm1& f) {
  return f.topBar().port.ComPort->isEnabled() && f.topBar().port.BaudRate->isEnabled() &&
         f.topBar().port.BTRescan->isEnabled() && f.topBar().port.ComBits->isEnabled() &&
         f.topBar().port.ComStopBits->isEnabled();
}

bool portControlsDisabled(TForm1& f) {
  return !f.topBar().port.ComPort->isEnabled() && !f.topBar().port.BaudRate->isEnabled() &&
         !f.topBar().port.BTRescan->isEnabled() && !f.topBar().port.ComBits->isEnabled() &&
         !f.topBar().port.ComStopBits->isEnabled();
}

using PortChooserTest = TerminalHarness;

// With an empty listing, startup fills COM1 to COM9 without selecting one and without any message.
// An explicit Rescan of the same empty listing shows the two-line notice and leaves those nine
// entries unselected.
TEST_F(PortChooserTest, StartupWithoutAListFallsBackToComPortsSilently) {
  ports.listing = {};
  start();
  EXPECT_EQ(items(form().topBar().port.ComPort),
            QStringList({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9"}));
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "");
  EXPECT_TRUE(notifier.messages.isEmpty());

  form().topBar().port.BTRescan->click();
  EXPECT_EQ(notifier.messages,
            QStringList({":-(", "Запустите программу от имени администратора или выберите порт вручную"}));
  EXPECT_EQ(form().topBar().port.ComPort->count(), 9);
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "");
}

// Rescan replaces the typed text with the first listed port. A port's tooltip joins its name and
// description with a dash.
TEST_F(PortChooserTest, ListedPortsShowTheFirstWithItsDescription) {
  ports.listing.ports = {{"S0", ""}, {"USB0", "USB serial adapter"}};
  start();
  form().topBar().port.ComPort->setCurrentText("typed");
  form().topBar().port.BTRescan->click();
  EXPECT_EQ(items(form().topBar().port.ComPort), QStringList({"S0", "USB0"}));
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "S0");
  EXPECT_EQ(form().topBar().port.ComPort->itemData(1, Qt::ToolTipRole).toString(),
            QString::fromUtf8("USB0 — USB serial adapter"));
  EXPECT_TRUE(notifier.messages.isEmpty());
}

using ConnectTest = TerminalHarness;

// Index 7 gives 115200 baud, ComBits index 3 gives 8 data bits and stop-bit index 2 gives code 2,
// as the applied settings below show. While connected, the chooser controls are locked and green.
// Disconnect releases the device and resets the requested count to 0.
TEST_F(ConnectTest, ConnectLocksTheSettingsAndDisconnectReleasesTheDevice) {
  start();
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.BaudRate->setCurrentIndex(7);
  form().topBar().port.ComBits->setCurrentIndex(3);
  form().topBar().port.ComStopBits->setCurrentIndex(2);
  form().topBar().port.BTConnect->click();

  EXPECT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(port.openPath, kDevice);
  EXPECT_EQ(port.applied.back(), (LineSettings{115200, 8, 2}));
  EXPECT_EQ(form().topBar().port.BTConnect->text(), "Disconnect");
  EXPECT_TRUE(form().topBar().port.BTConnect->isEnabled());
  EXPECT_TRUE(portControlsDisabled(form()));
  EXPECT_EQ(backgroundColor(form().topBar().port.ComPort), colors::green());
  EXPECT_EQ(terminal->connection().ConnectRequested(), 1);
  EXPECT_TRUE(notifier.messages.isEmpty());

  form().topBar().port.BTConnect->click();
  EXPECT_FALSE(terminal->link().PortOpen());
  EXPECT_FALSE(port.isHeld());
  EXPECT_EQ(form().topBar().port.BTConnect->text(), "Connect");
  EXPECT_TRUE(portControlsEnabled(form()));
  EXPECT_EQ(backgroundColor(form().topBar().port.ComPort), colors::windowBackground());
  EXPECT_EQ(terminal->connection().ConnectRequested(), 0);
}

// Each case clears the selection before typing, so the typed name is all that is tried. The names
// map as USB7 to /dev/ttyUSB7 and COM3 to /dev/ttyS2 (one less). Any other text is appended to
// /dev/tty. An empty name gets a short notice instead of an attempt.
TEST_F(ConnectTest, FailedConnectsSayWhyAndLeaveEverythingAsItWas) {
  struct Case {
    QString port;
    QStringList messages;
  };
  const Case cases[] = {
      {"", {"Выбери порт!"}},
      {"USB7", {openFailed({"Устройство: /dev/ttyUSB7", reason(ENOENT)})}},
      {"COM3", {openFailed({"Устройство: /dev/ttyS2", reason(ENOENT)})}},
      {"Порт", {openFailed({"Устройство: /dev/ttyПорт", reason(ENOENT)})}},
      // A factory without a maker of network ports makes none: the address
      // itself is what was tried.
      {"localhost:4001", {openFailed({"Адрес: localhost:4001", "Причина: порты в сети не поддерживаются"})}},
  };
  start();
  // The colour is taken once, after start. Every failed case must leave it unchanged.
  const QColor before = backgroundColor(form().topBar().port.ComPort);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port.toStdString());
    notifier.clear();
    form().topBar().port.ComPort->setCurrentIndex(-1);
    form().topBar().port.ComPort->setEditText(c.port);
    form().topBar().port.BTConnect->click();
    EXPECT_EQ(notifier.messages, c.messages);
    EXPECT_FALSE(terminal->link().PortOpen());
    EXPECT_EQ(form().topBar().port.BTConnect->text(), "Connect");
    EXPECT_TRUE(form().topBar().port.BTConnect->isEnabled());
    EXPECT_TRUE(portControlsEnabled(form()));
    EXPECT_EQ(backgroundColor(form().topBar().port.ComPort), before);
  }
  // The fake port's open count stays zero across all five attempts.
  EXPECT_EQ(port.openCount, 0);
}

// deviceGroup "dialout" is the group named in the EACCES hint. The same USB0 is tried twice with a
// different open error each time.
TEST_F(ConnectTest, ARefusedOrBusyDeviceSaysWhatToDoAboutIt) {
  struct Case {
    int error;
    QStringList below;
  };
  const Case cases[] = {
      {EACCES,
       {"Устройство: /dev/ttyUSB0", reason(EACCES),
        "Нет прав на доступ к устройству. Нужно состоять в группе dialout, которой оно принадлежит: "
        "sudo usermod -aG dialout $USER, затем выйти из системы и войти снова."}},
      {EBUSY,
       {"Устройство: /dev/ttyUSB0", reason(EBUSY),
        "Порт занят другой программой: закройте её и подключитесь снова."}},
  };
  port.deviceGroup = "dialout";
  start();
  form().topBar().port.ComPort->setCurrentText("USB0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    notifier.clear();
    port.openError = c.error;
    form().topBar().port.BTConnect->click();
    EXPECT_EQ(notifier.messages, QStringList({openFailed(c.below)}));
    EXPECT_FALSE(terminal->link().PortOpen());
    EXPECT_EQ(form().topBar().port.BTConnect->text(), "Connect");
  }
}

// A missing rate goes to the error channel, not to the notices, and the port is never opened.
TEST_F(ConnectTest, NoBaudRateSelectedIsAnErrorThatTouchesNothing) {
  start();
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.BaudRate->setCurrentIndex(-1);
  form().topBar().port.BTConnect->click();
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.messages.isEmpty());
  EXPECT_EQ(port.openCount, 0);
  EXPECT_TRUE(form().topBar().port.BTConnect->isEnabled());
  EXPECT_EQ(form().topBar().port.BTConnect->text(), "Connect");
}

// The fake refuses stop-bit code 1, which comes from item 1. The device is opened but its settings
// are refused, so it stays held although the link is not open. The next Connect closes that held
// device once before it opens again.
TEST_F(ConnectTest, RefusedSettingsFailTheConnectAndALaterConnectReleasesTheHeldDevice) {
  port.accepts = [](const LineSettings& s) { return s.stopBitsCode != 1; };
  start();
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.ComStopBits->setCurrentIndex(1);
  form().topBar().port.BTConnect->click();
  EXPECT_EQ(notifier.messages,
            QStringList({openFailed({"Устройство: /dev/ttyUSB0", kSettingsRefused,
                                     "Причина: the fake device refuses these settings"})}));
  EXPECT_FALSE(terminal->link().PortOpen());
  EXPECT_TRUE(port.isHeld());

  form().topBar().port.ComStopBits->setCurrentIndex(0);
  form().topBar().port.BTConnect->click();
  EXPECT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(port.closeCount, 1);
}

TEST_F(ConnectTest, TheRateIsTheTypedNumberOrElseTheSelectedItem) {
  struct Case {
    int index;
    QString typed;  // empty: the item's own text
    int applied;
  };
  const Case cases[] = {
      {7, {}, 115200},       {8, {}, 230400},   {16, {}, 3000000},        {0, "250000", 250000},
      {3, " 74880 ", 74880}, {3, "fast", 9600}, {-1, "1000000", 1000000}, {5, "-9600", 38400},
  };
  start();
  form().topBar().port.ComPort->setCurrentText("USB0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    form().topBar().port.BaudRate->setCurrentIndex(c.index);
    // The text is typed after the index is set, because setting the index replaces the edit text.
    if (!c.typed.isEmpty()) form().topBar().port.BaudRate->setEditText(c.typed);
    form().topBar().port.BTConnect->click();
    ASSERT_TRUE(terminal->link().PortOpen());
    EXPECT_EQ(port.applied.back().baudRate, c.applied);
    // Each case disconnects again, so the next one starts from a closed port.
    form().topBar().port.BTConnect->click();
  }
  EXPECT_TRUE(notifier.errors.isEmpty());
}

// The first Connect reaches the device with code 2. The second, with no port name and item 1,
// never reaches it. So the third, with no item, reuses 2 and not 1.
TEST_F(ConnectTest, WithNoStopBitItemTheCodeOfTheLastOpenThatReachedTheDeviceIsUsed) {
  start();
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.ComStopBits->setCurrentIndex(2);
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen());
  form().topBar().port.BTConnect->click();

  // An attempt that never reaches a device must not change what is reused.
  form().topBar().port.ComStopBits->setCurrentIndex(1);
  form().topBar().port.ComPort->setCurrentIndex(-1);
  form().topBar().port.ComPort->setEditText("");
  form().topBar().port.BTConnect->click();
  ASSERT_FALSE(terminal->link().PortOpen());

  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.ComStopBits->setCurrentIndex(-1);
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(port.applied.back().stopBitsCode, 2);
}

TEST_F(ConnectTest, SendOnConnectSendsTheConsoleLine) {
  start();
  form().logPanel().sendMode.SendAsReconn->setChecked(true);
  form().consoleRow().MainStrCmd->setText("AT");
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.BTConnect->click();
  // With SendAsReconn checked, Connect sends the console line with CR appended: "AT" becomes
  // "AT\r".
  EXPECT_EQ(port.written, "AT\r");
}

using SupervisionTest = TerminalHarness;

TEST_F(SupervisionTest, TickingAutoConnectWarnsEveryTimeAndDrivesTheSupervisor) {
  start();
  // The timer is stopped first, so only the checkbox can start it again.
  terminal->connection().checkConnectTimer()->stop();
  form().topBar().port.AutoConnect->click();
  form().topBar().port.AutoConnect->click();
  form().topBar().port.AutoConnect->click();
  // The three clicks turn the box on, off and on. That gives two warnings, one each time it is
  // turned on, and leaves the timer running.
  EXPECT_EQ(notifier.messages, QStringList({kAutoConnectWarning, kAutoConnectWarning}));

  EXPECT_TRUE(terminal->connection().checkConnectTimer()->isActive());
  form().topBar().port.AutoConnect->setChecked(false);
  EXPECT_FALSE(terminal->connection().checkConnectTimer()->isActive());
}

TEST_F(SupervisionTest, UnpluggedDeviceTurnsYellowAndIsReopenedWhenItComesBack) {
  startConnected();
  form().topBar().port.AutoConnect->setChecked(true);
  form().logPanel().sendMode.SendAsReconn->setChecked(true);
  form().consoleRow().MainStrCmd->setText("hello");
  port.written.clear();

  // A tick on a working port keeps it green and does not open it again.
  terminal->connection().CheckConnectTimer();
  EXPECT_EQ(backgroundColor(form().topBar().port.ComPort), colors::green());
  EXPECT_EQ(port.openCount, 1) << "a working port is not reopened";

  port.unplugged = true;
  // While unplugged, each tick shows yellow and the link stays closed. The button still reads
  // Disconnect, because the user's connection stands, and nothing is written.
  for (int tick = 0; tick < 3; ++tick) {
    terminal->connection().CheckConnectTimer();
    EXPECT_EQ(backgroundColor(form().topBar().port.ComPort), colors::yellow());
    EXPECT_FALSE(terminal->link().PortOpen());
    EXPECT_EQ(form().topBar().port.BTConnect->text(), "Disconnect");
  }
  EXPECT_TRUE(port.written.empty());

  // Waits are cleared here, so the list below holds only those recorded by the reopen.
  port.unplugged = false;
  sleeper.waits.clear();
  terminal->connection().CheckConnectTimer();
  EXPECT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(backgroundColor(form().topBar().port.ComPort), colors::green());
  // The board that came back gets two seconds before anything is sent, and
  // what it prints meanwhile is read: nothing sleeps.
  EXPECT_EQ(sleeper.waits, std::vector<int>{5});
  QTimer* settle = terminal->connection().settleTimer();
  EXPECT_TRUE(settle->isActive());
  EXPECT_EQ(settle->interval(), 2000);
  EXPECT_TRUE(port.written.empty());
  // This text arrives during the two-second settle and must reach the log before the line is sent.
  port.incoming = "booting\r";
  tickAfter(1);
  tickAfter(50);
  EXPECT_TRUE(log().contains("booting")) << log().toStdString();
  // The interval is shortened so the pending send happens within the test.
  settle->setInterval(1);
  EXPECT_TRUE(runEventsUntil([&] { return !port.written.empty(); }));
  EXPECT_EQ(port.written, "hello\r");
  EXPECT_TRUE(notifier.messages.isEmpty());

  // Disconnected and connected again while it waits: the user's Connect
  // sends the line, the wait ends with the link it waited on.
  port.unplugged = true;
  terminal->connection().CheckConnectTimer();
  port.unplugged = false;
  terminal->connection().CheckConnectTimer();
  ASSERT_TRUE(settle->isActive());
  form().topBar().port.BTConnect->click();
  EXPECT_FALSE(settle->isActive());
  port.written.clear();
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen());
  // The event loop runs for 50 with a condition that never holds, so a leftover settle send would
  // show as a second "hello\r".
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(port.written, "hello\r");
}

// Without AutoConnect, a drop turns the chooser red and the link closes.
TEST_F(SupervisionTest, ADropWithoutAutoConnectIsRedAndDisconnectReturnsToIdle) {
  startConnected();
  port.unplugged = true;
  terminal->connection().CheckConnectTimer();
  EXPECT_EQ(backgroundColor(form().topBar().port.ComPort), colors::red());
  EXPECT_FALSE(terminal->link().PortOpen());

  // The count is taken after the drop, so the check below catches only a close done by Disconnect.
  const int closes = port.closeCount;
  form().topBar().port.BTConnect->click();
  EXPECT_EQ(port.closeCount, closes) << "Disconnect while dropped does not touch the port";
  EXPECT_EQ(form().topBar().port.BTConnect->text(), "Connect");
  EXPECT_EQ(backgroundColor(form().topBar().port.ComPort), colors::windowBackground());
}

}  // namespace
