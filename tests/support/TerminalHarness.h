#pragma once
// TerminalHarness: the whole program, assembled as main() does, inside a
// fresh working directory, on doubles of the platform: a serial port in
// memory (every port the program makes lands on it), a port list, a clock and waits the test controls, and a
// notifier that records instead of showing. The data and log files are real files in that directory, unless a
// test points `files` at `fakeFiles` before start() to make a file step fail; typed port names are resolved
// against the real /dev. Tests drive the real widgets and call the timer handlers directly, so nothing
// depends on timing.

#include <gtest/gtest.h>

#include <memory>

#include "app/Terminal.h"
#include "doubles/FakeClock.h"
#include "doubles/FakeFileStore.h"
#include "doubles/FakePointer.h"
#include "doubles/FakePortList.h"
#include "doubles/FakeSerialPort.h"
#include "doubles/FakeSleeper.h"
#include "doubles/RecordingNotifier.h"
#include "platform/PortFactory.h"
#include "platform/PosixFileStore.h"
#include "platform/SystemDeviceProbe.h"
#include "support/TempWorkDir.h"
#include "ui/TForm1.h"

class TerminalHarness : public ::testing::Test {
 protected:
  static constexpr const char* kDevice = "/dev/ttyUSB0";

  TempWorkDir dir;
  FakeSerialPort port;
  FakePortList ports;
  FakeClock clock;
  FakeSleeper sleeper;
  FakePointer pointer;
  RecordingNotifier notifier;
  PosixFileStore posixFiles;
  FakeFileStore fakeFiles;
  FileStore* files = &posixFiles;
  // start() first puts a sound "CmdConfig" (100 default lists) into the
  // folder, or into fakeFiles, unless one is there: a folder the program has
  // run in before, so that only tests of the first start, which clear this,
  // see the message of a missing macro file.
  bool withMacroFile = true;
  SystemDeviceProbe devices;
  // Every port the program makes is a port onto `port`.
  PortFactory portFactory{devices, [this](const std::string& path) { return port.portFor(path); }};
  std::unique_ptr<Terminal> terminal;

  TerminalHarness();
  ~TerminalHarness() override;

  // Creates the program (running its start-up sequence).
  void start();
  // Starts the program and connects to kDevice at 9600 baud.
  void startConnected();
  TForm1& form() { return terminal->form(); }

  // Types a line into the console and presses Enter (with Ctrl if asked).
  void typeAndEnter(const QString& text, bool ctrl = false);
  // The log window's text.
  QString log() const;
  // Moves the clock by ms and runs one receive tick.
  void tickAfter(int ms);
};
