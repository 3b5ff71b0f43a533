#pragma once
// PlatformServices: the operating-system services the program runs on,
// handed to the assembly in one bundle. main() passes the real ones
// (SystemPlatform); tests pass doubles (a recording notifier, a fake clock,
// files in memory, a factory that makes ports in memory) or real ones (the
// system's port factory on a pseudo-terminal, files in a temporary folder).

class Clock;
class FileStore;
class Notifier;
class PointerPosition;
class PortFactory;
class PortList;
class Sleeper;

struct PlatformServices {
  PortFactory& portFactory;
  PortList& ports;
  Clock& clock;
  Sleeper& sleeper;
  PointerPosition& pointer;
  Notifier& notifier;
  FileStore& files;
};
