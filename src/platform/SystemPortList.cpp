/*
 * Builds the port listing: for /dev the entries come from QSerialPortInfo, with text converted
 * through Cp1251, and for any other folder from that folder's own tty character devices. Each
 * entry is then matched to a serial/by-id link by resolving both to the same canonical device, and
 * the list is sorted with naturalLess. followChanges replaces the folder watch, or only drops it
 * when given no callback.
 */
#include "platform/SystemPortList.h"

#include <sys/stat.h>

#include <QSerialPortInfo>
#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/Cp1251.h"
#include "platform/DeviceFolderWatch.h"
#include "platform/PortPath.h"

namespace fs = std::filesystem;

namespace {

// The device a path ends at, links followed; empty when there is none.
std::string deviceBehind(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  return error ? std::string() : real.string();
}

// Example: /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 -> ../../ttyUSB0
// gives {"/dev/ttyUSB0", "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}.
std::map<std::string, std::string> namesById(const std::string& folder) {
  std::map<std::string, std::string> names;
  std::error_code error;
  // A missing by-id folder sets the error and the loop runs zero times, leaving the map empty; a
  // link whose target is missing is skipped.
  for (const fs::directory_entry& link : fs::directory_iterator(folder + "/serial/by-id", error)) {
    const std::string device = deviceBehind(link.path());
    // emplace keeps the first name found when two links reach the same device.
    if (!device.empty()) names.emplace(device, link.path().filename().string());
  }
  return names;
}

std::vector<PortEntry> systemPorts() {
  std::vector<PortEntry> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    PortEntry entry;
    entry.name = shortPortName(Cp1251::fromUnicode(info.portName()));
    entry.description = Cp1251::fromUnicode(info.description());
    entry.manufacturer = Cp1251::fromUnicode(info.manufacturer());
    entry.serialNumber = Cp1251::fromUnicode(info.serialNumber());
    entry.path = info.systemLocation().toStdString();
    ports.push_back(std::move(entry));
  }
  return ports;
}

std::vector<PortEntry> portsInFolder(const std::string& folder) {
  std::vector<PortEntry> ports;
  std::error_code error;
  for (const fs::directory_entry& node : fs::directory_iterator(folder, error)) {
    const std::string name = node.path().filename().string();
    struct stat info {};
    // stat follows links, so a tty link to a character device counts, while a regular file named
    // tty… or a broken link is skipped.
    if (name.rfind("tty", 0) != 0 || ::stat(node.path().c_str(), &info) != 0 || !S_ISCHR(info.st_mode))
      continue;
    PortEntry entry;
    entry.name = shortPortName(name);
    entry.path = node.path().string();
    ports.push_back(std::move(entry));
  }
  return ports;
}

}  // namespace

SystemPortList::SystemPortList(std::string folder) : m_folder(std::move(folder)) {}
SystemPortList::~SystemPortList() = default;

PortListing SystemPortList::scan() {
  PortListing listing;
  listing.ports = m_folder == "/dev" ? systemPorts() : portsInFolder(m_folder);
  const std::map<std::string, std::string> byId = namesById(m_folder);
  for (PortEntry& port : listing.ports) {
    // Both sides go through canonical, so a port path that is itself a link still meets its by-id
    // name; an unresolvable path gives the empty string, which no key in byId holds.
    const auto found = byId.find(deviceBehind(port.path));
    if (found != byId.end()) port.byId = found->second;
  }
  std::sort(listing.ports.begin(), listing.ports.end(),
            [](const PortEntry& a, const PortEntry& b) { return naturalLess(a.name, b.name); });
  listing.available = !listing.ports.empty();
  return listing;
}

void SystemPortList::followChanges(std::function<void()> changed) {
  m_watch.reset();
  if (changed) m_watch = std::make_unique<DeviceFolderWatch>(m_folder, std::move(changed));
}
