// testrunshot: the test window after a run of a modem check against the
// virtual device, one step of which fails; then, after twenty more rounds,
// the answer-time table, sorted by the median.
//   testrunshot WINDOW.png [RESPONSES.png]
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <cstdio>
#include <fstream>

#include "sending/TestRunController.h"
#include "sending/TestRunWindow.h"
#include "sending/TestRunner.h"
#include "support/ShowConnected.h"
#include "timing/ResponseTimesController.h"
#include "timing/ResponseTimesModel.h"
#include "timing/ResponseTimesWindow.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: testrunshot WINDOW.png [RESPONSES.png]\n");
    return 2;
  }
  QApplication app(argc, argv);
  ConnectedShot shot;
  shot.device.setMode("script");
  shot.device.addReply("AT\r", 3, "AT\r\r\nOK\r\n");
  shot.device.addReply("ATE0\r", 3, "ATE0\r\r\nOK\r\n");
  shot.device.addReply("AT+CSQ\r", 25, "\r\n+CSQ: 17,99\r\n\r\nOK\r\n");
  shot.device.addReply("ATI\r", 8, "\r\nModem 2.4\r\n\r\nOK\r\n");
  // This reply carries an error instead of "+CPIN: READY", so the "SIM ready" step's expectation
  // fails: this is the one failing step of the run.
  shot.device.addReply("AT+CPIN?\r", 12, "\r\n+CME ERROR: 10\r\n");

  // Five named steps, each a name, an expectation on the answer and the line to send, matching the
  // five replies set up above.
  std::ofstream(shot.dir.file("modem.qvt"), std::ios::binary)
      << "#!quorvane test\nset tail $0D\nname modem answers\nexpect contains OK\nsend AT\n"
         "name echo off\nexpect contains OK\nsend ATE0\nname signal quality\n"
         "expect regex \\+CSQ: [0-9]+,[0-9]+\nsend AT+CSQ\nname identity\nexpect regex Modem [0-9.]+\nsend "
         "ATI\n"
         "name SIM ready\nexpect contains +CPIN: READY\nsend AT+CPIN?\n";
  TestRunController& run = shot.terminal.testRun();
  run.openTestFile(QString::fromStdString(shot.dir.file("modem.qvt")));
  run.window().BTStart->click();
  // Polls for at most 100 rounds and moves on even if the runner is still running, so a stuck run
  // cannot hang the tool.
  for (int i = 0; i < 100 && run.runner().running(); ++i) settle(50);
  settle(100);
  run.window().grab().save(argv[1]);
  // Without a second path the tool stops after the test window's picture.
  if (argc < 3) return 0;

  run.window().Repeat->setValue(20);
  run.window().BTStart->click();
  // Twenty repeats take longer, so the wait allows up to 400 rounds.
  for (int i = 0; i < 400 && run.runner().running(); ++i) settle(50);
  ResponseTimesController& responses = shot.terminal.responses();
  responses.show();
  // Sorting by the median before the grab gives a stable row order in the picture.
  responses.window()->Table->sortByColumn(ResponseTimesModel::kMedian, Qt::AscendingOrder);
  settle(600);
  responses.window()->grab().save(argv[2]);
  return 0;
}
