#include "serial/PortLabel.h"

#include <algorithm>
#include <regex>

namespace {

// The em dash in Windows-1251.
const std::string kDash = " \x97 ";

void addLine(std::string& text, const std::string& line) {
  if (line.empty()) return;
  if (!text.empty()) text += '\n';
  text += line;
}

}  // namespace

std::string byIdText(const std::string& byId) {
  // The bus in front ("usb-", "pci-"), the interface and port numbers
  // behind ("-if00", "-port0"): the rest is the adapter, spaces written as
  // underscores.
  static const std::regex kFrame(R"(^[a-z]+-(.*?)(-if[0-9A-Fa-f]+)?(-port[0-9]+)?$)");
  std::smatch match;
  std::string text = std::regex_match(byId, match, kFrame) ? match[1].str() : byId;
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

std::string portLabel(const PortEntry& port) {
  std::string what = port.description;
  if (what.empty()) what = port.manufacturer;
  if (what.empty() && !port.byId.empty()) return port.name + kDash + byIdText(port.byId);
  if (!port.serialNumber.empty()) what += (what.empty() ? "" : " ") + ("(serial " + port.serialNumber + ")");
  return what.empty() ? port.name : port.name + kDash + what;
}

std::string portDetails(const PortEntry& port) {
  std::string text;
  addLine(text, port.path);
  if (!port.description.empty()) addLine(text, port.manufacturer);
  if (!port.byId.empty()) addLine(text, "by-id: " + port.byId);
  return text;
}
