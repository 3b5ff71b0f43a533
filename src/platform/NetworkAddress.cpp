/*
 * Turns a chooser name for a port on the network into host, port and protocol, or into nothing.
 * portKind picks the protocol and rules out local devices. The text after the last colon must be 1
 * to 5 digits within 1..65535, and a bracketed host loses its brackets.
 */
#include "platform/NetworkAddress.h"

#include <cctype>

#include "platform/PortPath.h"

namespace {
constexpr std::string_view kTelnetPrefix = "rfc2217://";
}  // namespace

std::optional<NetworkAddress> parseNetworkAddress(const std::string& name) {
  const PortKind kind = portKind(name);
  if (kind == PortKind::LocalDevice) return std::nullopt;
  NetworkAddress address;
  address.rfc2217 = kind == PortKind::Rfc2217Server;
  const std::string rest = address.rfc2217 ? name.substr(kTelnetPrefix.size()) : name;
  const size_t colon = rest.rfind(':');
  // A colon at 0 would leave an empty host; turning that down here keeps host.front() below valid.
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  const std::string digits = rest.substr(colon + 1);
  // Five digits at most keep stoi within int before the range check: "99999" parses, then fails
  // it.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  address.port = std::stoi(digits);
  if (address.port < 1 || address.port > 65535) return std::nullopt;
  std::string host = rest.substr(0, colon);
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    // An IPv6 address without brackets would be read up to its last colon.
    return std::nullopt;
  }
  for (char c : host) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '/' || c == '[' || c == ']') return std::nullopt;
  }
  address.host = host;
  return address;
}
