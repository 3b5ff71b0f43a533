#pragma once
// SystemPlatform: the real services of the system the program was built
// for, chosen here and nowhere else: which serial port a local device gets
// (termios on Linux), the port list, the clock, the waits, the pointer, the
// message boxes and the files. main() hands them to the
// assembly; the end-to-end tests and the tools take the same ones and
// replace only what they must control. A port for another system is
// another SystemPlatform.cpp.

#include <memory>

class Clock;
class FileStore;
class Notifier;
class PointerPosition;
class PortFactory;
class PortList;
class Sleeper;

class SystemPlatform {
 public:
  SystemPlatform();
  ~SystemPlatform();
  SystemPlatform(const SystemPlatform&) = delete;
  SystemPlatform& operator=(const SystemPlatform&) = delete;

  PortFactory& portFactory();
  PortList& ports();
  Clock& clock();
  Sleeper& sleeper();
  PointerPosition& pointer();
  Notifier& notifier();
  FileStore& files();

 private:
  struct Services;
  std::unique_ptr<Services> m_services;
};
