#pragma once
// The start of the tools that take pictures of a running exchange: the main
// window shown, its start-up finished, and connected to the virtual device
// at the eighth rate of the list, as a user would through the top bar; and
// the wait that lets the program run while the device writes.
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QString>
#include <QThread>

#include "app/Terminal.h"
#include "support/RealPlatform.h"
#include "support/TempWorkDir.h"
#include "support/VirtualDevice.h"
#include "ui/TForm1.h"

inline TForm1& showConnected(Terminal& terminal, const VirtualDevice& device) {
  terminal.finishStartUp();
  TForm1& f = terminal.form();
  f.show();
  f.topBar().port.ComPort->setCurrentText(QString::fromStdString(device.path()));
  f.topBar().port.BaudRate->setCurrentIndex(7);
  f.topBar().port.BTConnect->click();
  return f;
}

// Runs the event loop for `ms` milliseconds.
inline void settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

// What such a tool starts with, once its QApplication exists: a data folder
// of its own, the real platform, a silent virtual device and the program
// connected to it.
struct ConnectedShot {
  TempWorkDir dir;
  RealPlatform platform;
  VirtualDevice device{{"", "silent", ""}};
  Terminal terminal{platform.services()};
  TForm1& form = showConnected(terminal, device);
};
