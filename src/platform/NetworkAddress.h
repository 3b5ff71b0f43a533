#pragma once
// NetworkAddress: the host and TCP port a chooser name of a port on the
// network stands for. "bridge:4001" and "rfc2217://bridge:4001" both give
// host "bridge" and port 4001; an IPv6 address goes in brackets,
// "[fe80::1]:2000" and "rfc2217://[::1]:2217" give "fe80::1" and "::1".
// A name that is not such a name, an empty host or a port outside 1..65535
// gives nothing. Pure; used by the network port before it resolves the host.

#include <optional>
#include <string>

struct NetworkAddress {
  std::string host;  // a name, an IPv4 address or an IPv6 address without brackets
  int port = 0;
  bool rfc2217 = false;  // the com-port option is spoken over Telnet

  bool operator==(const NetworkAddress&) const = default;
};

std::optional<NetworkAddress> parseNetworkAddress(const std::string& name);
