// The line bar driven through the real main window on a serial port in
// memory: parity and flow control at open and while open, the DTR and RTS
// toggles as the user's choice for every open, the break, the lamps of the
// modem lines, and a port without modem lines (as a pty answers).
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
#include <cerrno>
#include <cstring>

#include "serial/ConnectionController.h"
#include "support/TerminalHarness.h"
#include "ui/LineLamp.h"

namespace {

using Event = FakeSerialPort::LineEvent;

// Each helper reads or drives the line bar of the form the harness builds, so every check goes
// through the same widgets the user sees.
class LineControlTest : public TerminalHarness {
 protected:
  LineBar& bar() { return form().lineBar(); }
  // The same button connects and disconnects, so each call flips the link: a second call closes
  // the port and a third opens it again.
  void connect() { form().topBar().port.BTConnect->click(); }
  // The user picks an item, as a click in the open list would.
  static void choose(QComboBox* list, int index) {
    // setCurrentIndex alone does not emit activated, which Qt sends only on a user's pick, so the
    // signal is emitted by hand to make the bar react as it would to a click.
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  // The lamps are read in the order of bar().Lamps; the lamps test compares them with cts, dsr,
  // dcd and ri in that order.
  std::vector<bool> lamps() {
    std::vector<bool> on;
    for (const LineLamp* lamp : bar().Lamps) on.push_back(lamp->isOn());
    return on;
  }
  // What needs an open port: the toggles, Break and the lamps.
  std::vector<bool> liveControls() {
    return {bar().BTDTR->isEnabled(), bar().BTRTS->isEnabled(), bar().BTBreak->isEnabled(),
            bar().ModemLamps->isEnabled()};
  }
};

// Both are compared whole against liveControls(), so all four controls change together on every
// open and close.
const std::vector<bool> kAllLive{true, true, true, true};
const std::vector<bool> kAllGreyed{false, false, false, false};

TEST_F(LineControlTest, ParityAndFlowControlGoWithEveryOpenAndChangeAtOnceWhileOpen) {
  start();
  EXPECT_EQ(bar().CBParity->currentText(), "Нет");
  EXPECT_EQ(bar().CBFlowControl->currentText(), "Нет");
  form().topBar().port.ComPort->setCurrentText("USB0");
  connect();
  ASSERT_TRUE(terminal->link().PortOpen());
  // The first open must apply the harness's line settings with parity and flow control still at
  // their first items.
  EXPECT_EQ(port.applied.back(), (LineSettings{1200, 8, 0, Parity::None, FlowControl::None}))
      << "a user who never touched them opens as before";

  // Each row gives list positions and the full settings expected after both picks; the rows run in
  // order on one open port, so each starts from the previous row, e.g. parity 2 with flow 1 yields
  // Even with RtsCts.
  const struct {
    int parity;
    int flow;
    LineSettings applied;
  } changes[] = {
      {2, 0, {1200, 8, 0, Parity::Even, FlowControl::None}},
      {2, 1, {1200, 8, 0, Parity::Even, FlowControl::RtsCts}},
      {1, 2, {1200, 8, 0, Parity::Odd, FlowControl::XonXoff}},
      {3, 2, {1200, 8, 0, Parity::Mark, FlowControl::XonXoff}},
      {4, 0, {1200, 8, 0, Parity::Space, FlowControl::None}},
  };
  for (const auto& c : changes) {
    choose(bar().CBParity, c.parity);
    choose(bar().CBFlowControl, c.flow);
    // Both the last settings the fake port received and the link's own record must match, so the
    // bar neither skips the port nor lets the two drift apart.
    EXPECT_EQ(port.applied.back(), c.applied);
    EXPECT_EQ(terminal->link().PortConfig(), c.applied);
  }
  EXPECT_EQ(port.openCount, 1) << "applied to the open port, never by reopening it";

  // Chosen while disconnected: the next open takes them.
  connect();
  choose(bar().CBParity, 1);
  choose(bar().CBFlowControl, 2);
  // Space is the last row of the table, so seeing it still there proves the picks reached no port.
  EXPECT_EQ(port.applied.back().parity, Parity::Space) << "nothing applied without a port";
  connect();
  EXPECT_EQ(port.applied.back(), (LineSettings{1200, 8, 0, Parity::Odd, FlowControl::XonXoff}));
  EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(LineControlTest, AChangeTheDeviceRefusesIsToldAndTheSettingsInForceStay) {
  // The fake refuses only Mark parity, so Even goes through and Mark fails.
  port.accepts = [](const LineSettings& s) { return s.parity != Parity::Mark; };
  startConnected();
  choose(bar().CBParity, 2);
  ASSERT_EQ(terminal->link().PortConfig().parity, Parity::Even);

  // Position 3 is Mark; the message must carry the device and the fake's own reason text.
  choose(bar().CBParity, 3);
  EXPECT_EQ(notifier.messages, QStringList{"Устройство не приняло новые настройки линии, остались прежние.\n"
                                           "Устройство: /dev/ttyUSB0\n"
                                           "Причина: the fake device refuses these settings"});
  EXPECT_TRUE(terminal->link().PortOpen());
  // After the refusal the settings in force are sent again, so the last applied entry is Even once
  // more and the port stays open.
  EXPECT_EQ(port.applied.back().parity, Parity::Even) << "the settings in force went back on";
  EXPECT_EQ(bar().CBParity->currentText(), "Чёт") << "the list shows what the line has";

  // Refused at open: the connect fails as for a refused frame.
  form().topBar().port.BTConnect->click();
  choose(bar().CBParity, 3);
  notifier.clear();
  connect();
  EXPECT_FALSE(terminal->link().PortOpen());
  ASSERT_EQ(notifier.messages.size(), 1);
  EXPECT_TRUE(notifier.messages[0].contains("не приняло настройки линии"))
      << notifier.messages[0].toStdString();
}

TEST_F(LineControlTest, TheTogglesDriveTheLinesAndAreTheChoiceForEveryOpenAndReopen) {
  start();
  EXPECT_EQ(liveControls(), kAllGreyed) << "nothing to drive before a connect";
  form().topBar().port.ComPort->setCurrentText("USB0");
  connect();
  EXPECT_EQ(liveControls(), kAllLive);
  // The first open sets DTR and then RTS, both off, since neither toggle is checked yet.
  EXPECT_EQ(port.timeline, (std::vector<Event>{Event::dtrSet(false), Event::rtsSet(false)}))
      << "off unless the user chose otherwise";

  bar().BTDTR->click();
  EXPECT_TRUE(port.dtr);
  bar().BTRTS->click();
  EXPECT_TRUE(port.rts);
  bar().BTRTS->click();
  EXPECT_FALSE(port.rts);

  // The user's Disconnect and Connect.
  connect();
  EXPECT_EQ(liveControls(), kAllGreyed);
  EXPECT_TRUE(bar().BTDTR->isChecked()) << "the choice stays while disconnected";
  // Cleared so the timeline holds only what the next open does.
  port.timeline.clear();
  connect();
  EXPECT_EQ(port.timeline, (std::vector<Event>{Event::dtrSet(true), Event::rtsSet(false)}));

  // The supervisor's reopen after the device went away and came back.
  form().topBar().port.AutoConnect->setChecked(true);
  port.unplugged = true;
  terminal->connection().CheckConnectTimer();
  ASSERT_FALSE(terminal->link().PortOpen());
  EXPECT_EQ(liveControls(), kAllGreyed);
  port.unplugged = false;
  port.timeline.clear();
  terminal->connection().CheckConnectTimer();
  ASSERT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(port.timeline, (std::vector<Event>{Event::dtrSet(true), Event::rtsSet(false)}));
  EXPECT_TRUE(port.dtr);
  EXPECT_EQ(liveControls(), kAllLive);

  // A device that fails the request (gone before the supervisor noticed):
  // told once, and the toggle shows the line as it was.
  notifier.clear();
  // With the device unplugged the fake fails the RTS request with EIO; RTS was off, so the toggle
  // must fall back to unchecked.
  port.unplugged = true;
  bar().BTRTS->click();
  EXPECT_EQ(notifier.messages,
            QStringList{"Не удалось изменить линию RTS.\nПричина: " + QString::fromUtf8(std::strerror(EIO))});
  EXPECT_FALSE(bar().BTRTS->isChecked());
}

TEST_F(LineControlTest, BreakLastsAsLongAsTheLengthSays) {
  startConnected();
  port.timeline.clear();
  // The first break uses the starting length, 250 in the expected timeline.
  bar().BTBreak->click();
  bar().BreakLength->setValue(1200);
  bar().BTBreak->click();
  // The length box clamps to 1..10000: 20000 becomes 10000 and 0 becomes 1, and only the value at
  // each click is sent, so the timeline reads 250, 1200, 1.
  bar().BreakLength->setValue(20000);
  EXPECT_EQ(bar().BreakLength->value(), 10000) << "the longest break";
  bar().BreakLength->setValue(0);
  EXPECT_EQ(bar().BreakLength->value(), 1) << "the shortest break";
  bar().BTBreak->click();
  EXPECT_EQ(port.timeline,
            (std::vector<Event>{Event::breakSent(250), Event::breakSent(1200), Event::breakSent(1)}));
}

TEST_F(LineControlTest, TheLampsFollowTheDevicesLinesAtOnce) {
  // Given in cts, dsr, dcd, ri order, the order lamps() reports.
  port.lines = {true, false, true, false};
  startConnected();
  EXPECT_EQ(lamps(), (std::vector<bool>{true, false, true, false})) << "the lines as they are at the open";

  // The last entry is a default ModemLines, expected to turn every lamp off.
  const ModemLines changes[] = {{false, true, false, true}, {true, true, true, true}, {}};
  for (const ModemLines& now : changes) {
    port.changeLines(now);
    // Pending events run first so that a change delivered through the event loop reaches the lamps
    // before they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(lamps(), (std::vector<bool>{now.cts, now.dsr, now.dcd, now.ri}));
  }

  // Lines changed just before the disconnect must not light the lamps: once closed, every lamp is
  // off and the frame greyed.
  port.changeLines({true, true, false, false});
  connect();
  EXPECT_FALSE(port.modemWatcher) << "the watch ends with the connection";
  EXPECT_EQ(lamps(), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(bar().ModemLamps->isEnabled());
}

TEST_F(LineControlTest, APortWithoutModemLinesGreysThemWithTheReasonOncePerOpenAndSaysNothing) {
  port.modemLinesPresent = false;
  start();
  // The tooltip is saved before any open, so the test can check it comes back once a port with
  // modem lines opens.
  const QString hint = bar().BTDTR->toolTip();
  form().topBar().port.ComPort->setCurrentText("USB0");
  connect();
  EXPECT_EQ(liveControls(), kAllGreyed);
  // The reason in each tooltip is the system text for ENOTTY, the error a port without modem lines
  // gives.
  const QString reason = QString::fromUtf8(std::strerror(ENOTTY));
  EXPECT_EQ(bar().BTDTR->toolTip(), "Этот порт не поддерживает линию DTR: " + reason);
  EXPECT_EQ(bar().BTRTS->toolTip(), "Этот порт не поддерживает линию RTS: " + reason);
  EXPECT_EQ(bar().BTBreak->toolTip(), "Этот порт не поддерживает сигнал Break: " + reason);
  EXPECT_EQ(bar().ModemLamps->toolTip(), "Этот порт не поддерживает модемные линии: " + reason);
  EXPECT_TRUE(notifier.messages.isEmpty());
  EXPECT_TRUE(notifier.errors.isEmpty());
  EXPECT_FALSE(port.modemWatcher);
  EXPECT_TRUE(terminal->link().PortOpen()) << "the port works without them";

  // The next open asks again: another device may have the lines.
  connect();
  port.modemLinesPresent = true;
  connect();
  EXPECT_EQ(liveControls(), kAllLive);
  EXPECT_EQ(bar().BTDTR->toolTip(), hint);
}

TEST_F(LineControlTest, RtsCtsOnAPortWithoutModemLinesIsRefusedWithTheReason) {
  port.modemLinesPresent = false;
  startConnected();
  // Position 1 is RtsCts, which needs the modem lines, so the port refuses it and the list goes
  // back to the first item.
  choose(bar().CBFlowControl, 1);
  ASSERT_EQ(notifier.messages.size(), 1);
  EXPECT_TRUE(notifier.messages[0].endsWith("Причина: " + QString::fromUtf8(std::strerror(ENOTTY))));
  EXPECT_EQ(bar().CBFlowControl->currentText(), "Нет");
  EXPECT_EQ(terminal->link().PortConfig().flowControl, FlowControl::None);
}

}  // namespace
