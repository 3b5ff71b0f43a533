#pragma once
// PortList: the serial ports the system knows, in a stable order, and the
// news that they may have changed.
// An empty `names` with `available == false` means the system gave no list at
// all, which makes the port chooser fall back to COM1..COM9 and (outside
// start-up) tell the user. Implementations: SystemPortList, FakePortList.

#include <functional>
#include <string>
#include <vector>

// What a port says about itself; everything but the name may be empty.
// Text is Windows-1251, as everywhere inside.
struct PortEntry {
  std::string name{};          // short name shown in the chooser ("USB0", "S0")
  std::string description{};   // the device's own ("CP2102 USB to UART Bridge Controller")
  std::string manufacturer{};  // "Silicon Labs"
  std::string serialNumber{};  // "0001"
  std::string path{};          // the device ("/dev/ttyUSB0")
  // Its link under serial/by-id, which names the maker, model and serial
  // number ("usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00-port0").
  std::string byId{};
};

struct PortListing {
  bool available = false;
  std::vector<PortEntry> ports;
};

class PortList {
 public:
  virtual ~PortList() = default;
  virtual PortListing scan() = 0;
  // From now on, `changed` runs on the user-interface thread whenever ports
  // may have come or gone (scan again to see which); an empty function
  // stops that. A list that cannot watch changes only on a scan.
  virtual void followChanges(std::function<void()> changed) { (void)changed; }
};
