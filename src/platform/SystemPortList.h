#pragma once
// SystemPortList: the serial ports the system reports, under the short names
// the port chooser shows ("ttyUSB0" is listed as "USB0"), in natural order
// (S0, S1, ..., S10, USB0), each with what identifies it: the system's
// description, manufacturer and serial number, and its name under
// serial/by-id.
// The list is "available" only when it holds at least one port, so an empty
// system list makes the chooser fall back to COM1..COM9.
// Pseudo-terminals are never listed from /dev; they are reached by typing
// their name.
//
// Another device folder than /dev (a test's or a picture tool's) is read
// as it stands: every "tty…" in it that is a character device, or a link to
// one, is a port, and FOLDER/serial/by-id names them as under /dev.
// followChanges() watches the folder (DeviceFolderWatch).

#include <memory>

#include "platform/PortList.h"

class DeviceFolderWatch;

class SystemPortList : public PortList {
 public:
  explicit SystemPortList(std::string folder = "/dev");
  ~SystemPortList() override;

  PortListing scan() override;
  void followChanges(std::function<void()> changed) override;

 private:
  std::string m_folder;
  std::unique_ptr<DeviceFolderWatch> m_watch;
};
