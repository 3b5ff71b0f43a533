/*
 * Tests how port names from the chooser turn into device paths and back. resolvePortPath maps a
 * name to a path under /dev, using an existence check it is handed. portKind sorts names into
 * local devices, TCP servers and RFC 2217 servers. shortPortName drops the tty prefix, and
 * naturalLess orders names with numbers by their value.
 */
#include "platform/PortPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(PortPath, ResolvesChooserNamesToDevices) {
  // The devices this imaginary machine has under /dev.
  const std::set<std::string> devices{"/dev/pts/3", "/dev/ttyUSB0", "/dev/ttyS0", "/dev/COM0", "/dev/tty"};
  // The existence check is passed in, so the cases are resolved against the set above and never
  // touch the real /dev.
  const auto exists = [&](const std::string& path) { return devices.count(path) > 0; };
  struct Case {
    const char* name;
    const char* path;
  };
  // COMn maps to ttyS with n minus 1 in any letter case, so Com12 gives /dev/ttyS11. Other names
  // become /dev/name if that exists and /dev/ttyname if not: pts/3 exists and stays as it is,
  // while COM and ACM7 get the tty form.
  const Case cases[] = {
      {"", ""},
      {"/tmp/qv/port", "/tmp/qv/port"},  // absolute: as is, even if missing
      {"COM1", "/dev/ttyS0"},
      {"com3", "/dev/ttyS2"},
      {"Com12", "/dev/ttyS11"},
      {"COM0", "/dev/COM0"},  // no COM0 in the fallback list: an ordinary name
      {"COM", "/dev/ttyCOM"},
      {"COM1a", "/dev/ttyCOM1a"},
      {"pts/3", "/dev/pts/3"},  // exists under /dev
      {"USB0", "/dev/ttyUSB0"},
      {"ACM7", "/dev/ttyACM7"},  // missing devices still get the tty form
      {"S0", "/dev/ttyS0"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolvePortPath(c.name, exists), c.path) << c.name;
}

TEST(PortPath, NetworkNamesAreToldApartFromLocalDevices) {
  struct Case {
    const char* name;
    PortKind kind;
  };
  // A name counts as a TCP server only with a non-empty host and a numeric port in range. Anything
  // with a slash stays a local path even when it holds a colon.
  const Case cases[] = {
      {"USB0", PortKind::LocalDevice},
      {"COM3", PortKind::LocalDevice},
      {"pts/3", PortKind::LocalDevice},
      {"/dev/ttyUSB0", PortKind::LocalDevice},
      {"/tmp/odd:2000", PortKind::LocalDevice},  // a path stays a path
      {"localhost:4001", PortKind::TcpServer},
      {"10.0.0.7:23", PortKind::TcpServer},
      {"[::1]:2000", PortKind::TcpServer},
      {"host:", PortKind::LocalDevice},
      {":4001", PortKind::LocalDevice},
      {"host:123456", PortKind::LocalDevice},  // no such TCP port
      {"host:40x1", PortKind::LocalDevice},
      {"rfc2217://10.0.0.7:2217", PortKind::Rfc2217Server},
      {"RFC2217://bridge:7000", PortKind::Rfc2217Server},
  };
  for (const Case& c : cases) EXPECT_EQ(portKind(c.name), c.kind) << c.name;
}

TEST(PortPath, ShortNamesDropTheTtyPrefixAndResolveBack) {
  struct Case {
    const char* device;
    const char* shortName;
  };
  const Case cases[] = {
      {"ttyUSB0", "USB0"},   {"ttyACM0", "ACM0"},    {"ttyS0", "S0"},
      {"ttyAMA10", "AMA10"}, {"rfcomm0", "rfcomm0"}, {"tty", "tty"},
  };
  const auto nothingExists = [](const std::string&) { return false; };
  for (const Case& c : cases) {
    EXPECT_EQ(shortPortName(c.device), c.shortName) << c.device;
    // The round trip is checked only for names that had a tty prefix to drop. With nothing
    // existing, resolving adds the prefix back: USB0 gives /dev/ttyUSB0.
    if (std::string(c.device).rfind("tty", 0) == 0 && std::string(c.device) != "tty") {
      EXPECT_EQ(resolvePortPath(c.shortName, nothingExists), std::string("/dev/") + c.device);
    }
  }
}

TEST(PortPath, NaturalOrderComparesNumbersByValue) {
  std::vector<std::string> names{"USB0", "S10", "S2", "ACM1", "S0", "S1", "USB10", "USB9", "S01"};
  // Runs of digits compare by value, so S2 comes before S10. S01 and S1 hold the same number, and
  // S01 sorts first. A shorter name that is a prefix of a longer one sorts before it.
  std::sort(names.begin(), names.end(), naturalLess);
  EXPECT_EQ(names,
            (std::vector<std::string>{"ACM1", "S0", "S01", "S1", "S2", "S10", "USB0", "USB9", "USB10"}));
  EXPECT_FALSE(naturalLess("S1", "S1"));
  EXPECT_TRUE(naturalLess("S", "S0"));
  EXPECT_FALSE(naturalLess("S0", "S"));
}

}  // namespace
