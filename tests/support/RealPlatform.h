#pragma once
// RealPlatform: the program's own platform services (SystemPlatform: the
// termios serial port made by the system's port factory, the system clock,
// real waits, the POSIX files in the working directory), except the three a
// test or a tool must control: the port list (the system never lists
// pseudo-terminals), the pointer, and the notifier, which records instead
// of showing.

#include "app/PlatformServices.h"
#include "doubles/FakePointer.h"
#include "doubles/FakePortList.h"
#include "doubles/RecordingNotifier.h"
#include "platform/SystemPlatform.h"

struct RealPlatform {
  SystemPlatform system;
  FakePortList ports;
  FakePointer pointer;
  RecordingNotifier notifier;
  Clock& clock = system.clock();
  Sleeper& sleeper = system.sleeper();
  FileStore& files = system.files();

  PlatformServices services() {
    return {system.portFactory(), ports, clock, sleeper, pointer, notifier, files};
  }
};
