#include "platform/NetworkAddress.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(NetworkAddress, SplitsHostAndPort) {
  struct Case {
    const char* name;
    std::optional<NetworkAddress> address;
  };
  // Brackets around an IPv6 host are dropped from the result. Port 0, a port above 65535, a
  // missing host or port, an unclosed bracket and a host with a space all give nullopt.
  const Case cases[] = {
      {"localhost:4001", NetworkAddress{"localhost", 4001, false}},
      {"10.0.0.7:23", NetworkAddress{"10.0.0.7", 23, false}},
      {"[::1]:2000", NetworkAddress{"::1", 2000, false}},
      {"[fe80::1%eth0]:2000", NetworkAddress{"fe80::1%eth0", 2000, false}},
      {"rfc2217://bridge.lab:7000", NetworkAddress{"bridge.lab", 7000, true}},
      {"RFC2217://[2001:db8::5]:65535", NetworkAddress{"2001:db8::5", 65535, true}},
      {"USB0", std::nullopt},
      {"/dev/ttyS0", std::nullopt},
      {"host:0", std::nullopt},
      {"host:65536", std::nullopt},
      {"rfc2217://host", std::nullopt},
      {"rfc2217://:4000", std::nullopt},
      {"[]:4000", std::nullopt},
      {"[::1:4000", std::nullopt},
      {"fe80::1:4000", std::nullopt},  // an IPv6 address needs its brackets
      {"rfc2217://a b:4000", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseNetworkAddress(c.name), c.address) << c.name;
}

}  // namespace
