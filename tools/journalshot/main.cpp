// journalshot: a picture of the journal window after a short exchange with
// the virtual device, the journal spelt in HEX with time stamps and a find
// under way.
//   journalshot VIEW.png
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "app/Terminal.h"
#include "journal/JournalController.h"
#include "journal/JournalViewWindow.h"
#include "journal/JournalViewer.h"
#include "support/RealPlatform.h"
#include "support/ShowConnected.h"
#include "support/TempWorkDir.h"
#include "support/VirtualDevice.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: journalshot VIEW.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  TempWorkDir dir;
  RealPlatform platform;
  VirtualDevice device({"", "answer", "OK"});
  Terminal terminal(platform.services());
  TForm1& f = showConnected(terminal, device);

  // Each line is sent through the console and followed by a 150 ms settle, so the device's answer
  // reaches the journal before the next line goes out.
  for (const char* line : {"AT", "AT+GMR", "ATI"}) {
    f.consoleRow().MainStrCmd->setText(line);
    f.consoleRow().ButtonSend->click();
    settle(150);
  }
  // From here on the device is in echo mode, so the last two lines come back to the journal as
  // well.
  device.setMode("echo");
  f.consoleRow().AddStrCmd->setText("$01$03$00$0A$0D$0A");
  for (const char* line : {"READ", "STATUS?"}) {
    f.consoleRow().MainStrCmd->setText(line);
    f.consoleRow().ButtonSend->click();
    settle(150);
  }

  JournalViewer& viewer = terminal.journalViewer();
  viewer.open(terminal.journal().currentPath());
  JournalViewWindow& window = *viewer.window();
  window.resize(760, 420);
  window.ViewHex->click();
  window.ViewTime->click();
  // Waits for two of the viewer's look delays plus 100 ms, so that the HEX and time-stamp views
  // from the two clicks have been drawn before the find opens.
  settle(2 * JournalViewer::kLookDelayMs + 100);
  window.View->openFind();
  // The bytes 4F 4B spell "OK" in HEX, so the find matches the device's OK answers in the HEX
  // journal.
  window.View->findChild<QLineEdit*>("FindField")->setText("4F 4B");
  settle(150);
  window.grab().save(argv[1]);
  return 0;
}
