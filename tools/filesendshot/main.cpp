// filesendshot: the file window half-way through a file sent with a delay
// after each character to the virtual device.
//   filesendshot WINDOW.png
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/Terminal.h"
#include "filesend/FileSendController.h"
#include "filesend/FileSendWindow.h"
#include "support/ShowConnected.h"
#include "ui/TForm1.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: filesendshot WINDOW.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  ConnectedShot shot;

  std::string text;
  for (int i = 1; i <= 40; ++i) text += "set channel " + std::to_string(i) + " gain 12\r\n";
  std::ofstream(shot.dir.file("config.txt"), std::ios::binary) << text;

  FileSendController& files = shot.terminal.fileSend();
  files.openWithFile(QString::fromStdString(shot.dir.file("config.txt")));
  FileSendWindow& window = *files.window();
  window.CharDelay->setValue(2);
  window.BTStart->click();
  settle(1200);
  window.grab().save(argv[1]);
  files.cancel();
  settle(100);
  return 0;
}
