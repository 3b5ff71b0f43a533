// testrunshot: the test window after a run of a modem check against the
// virtual device, one step of which fails.
//   testrunshot WINDOW.png
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <fstream>

#include "sending/TestRunController.h"
#include "sending/TestRunWindow.h"
#include "sending/TestRunner.h"
#include "support/ShowConnected.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: testrunshot WINDOW.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  ConnectedShot shot;
  shot.device.setMode("script");
  shot.device.addReply("AT\r", 3, "AT\r\r\nOK\r\n");
  shot.device.addReply("ATE0\r", 3, "ATE0\r\r\nOK\r\n");
  shot.device.addReply("AT+CSQ\r", 25, "\r\n+CSQ: 17,99\r\n\r\nOK\r\n");
  shot.device.addReply("ATI\r", 8, "\r\nModem 2.4\r\n\r\nOK\r\n");
  shot.device.addReply("AT+CPIN?\r", 12, "\r\n+CME ERROR: 10\r\n");

  std::ofstream(shot.dir.file("modem.qvt"), std::ios::binary)
      << "#!quorvane test\nset tail $0D\nname modem answers\nexpect contains OK\nsend AT\n"
         "name echo off\nexpect contains OK\nsend ATE0\nname signal quality\n"
         "expect regex \\+CSQ: [0-9]+,[0-9]+\nsend AT+CSQ\nname identity\nexpect regex Modem [0-9.]+\nsend "
         "ATI\n"
         "name SIM ready\nexpect contains +CPIN: READY\nsend AT+CPIN?\n";
  TestRunController& run = shot.terminal.testRun();
  run.openTestFile(QString::fromStdString(shot.dir.file("modem.qvt")));
  run.window().BTStart->click();
  for (int i = 0; i < 100 && run.runner().running(); ++i) settle(50);
  settle(100);
  run.window().grab().save(argv[1]);
  return 0;
}
