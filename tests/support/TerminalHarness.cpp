/*
 * Builds the program on the harness doubles. The constructor gives the fake port a device path,
 * the port list a single entry and the clock a fixed time, all before start(). start() then
 * prepares the macro file and constructs Terminal on those services.
 */
#include "support/TerminalHarness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "receive/ReceiveController.h"
#include "support/CmdConfigImage.h"
#include "ui/LogWindow.h"

TerminalHarness::TerminalHarness() {
  port.existingPaths = {kDevice};
  ports.listing.available = true;
  ports.listing.ports = {{"USB0", "USB serial adapter"}};
  clock.time = LocalTime{2024, 3, 5, 14, 3, 7, 125, 2};
}

TerminalHarness::~TerminalHarness() {
  // Destroys the program first, while the fixture members it was given references to still exist.
  terminal.reset();
}

void TerminalHarness::start() {
  if (withMacroFile) {
    // Only the store the program will use is prepared, and an existing CmdConfig is left as it is.
    if (files == &fakeFiles && !fakeFiles.exists("CmdConfig"))
      fakeFiles.files["CmdConfig"] = cmdconfig::soundFile();
    if (files == &posixFiles) cmdconfig::createIfMissing("CmdConfig");
  }
  terminal = std::make_unique<Terminal>(
      PlatformServices{portFactory, ports, clock, sleeper, pointer, notifier, *files}, 0);
  // The window is never painted here: the port scan held back for the
  // first paint runs now.
  terminal->finishStartUp();
}

void TerminalHarness::startConnected() {
  start();
  form().topBar().port.ComPort->setCurrentText("USB0");
  // Index 3 of the rate list is the 9600 baud that startConnected promises.
  form().topBar().port.BaudRate->setCurrentIndex(3);
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen()) << "could not connect to the fake device";
  // Notifications from start-up and connecting are cleared, so a test sees only its own.
  notifier.clear();
}

void TerminalHarness::typeAndEnter(const QString& text, bool ctrl) {
  form().consoleRow().MainStrCmd->setText(text);
  QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return,
                  ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

QString TerminalHarness::log() const {
  return terminal->form().logViews().MainWindow->toPlainText();
}

void TerminalHarness::tickAfter(int ms) {
  clock.advanceMs(ms);
  // The clock moves before the tick, so the receive timer handler sees the elapsed time.
  terminal->receive().RxTimerTimer();
}
