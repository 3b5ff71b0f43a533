// What the port chooser shows for a listed port: the label of the open list
// and the lines of its hint.
#include "serial/PortLabel.h"

#include <gtest/gtest.h>

namespace {

const std::string kDash = " \x97 ";

TEST(PortLabel, NamesThePortByWhatItSaysAboutItself) {
  struct Case {
    PortEntry port;
    std::string label;
  };
  const Case cases[] = {
      {{"USB0", "CP2102 USB to UART Bridge Controller", "Silicon Labs", "0001"},
       "USB0" + kDash + "CP2102 USB to UART Bridge Controller (serial 0001)"},
      {{"ACM0", "Pico", "Raspberry Pi", ""}, "ACM0" + kDash + "Pico"},
      // No description: the maker rather than nothing.
      {{"USB1", "", "FTDI", "A50285BI"}, "USB1" + kDash + "FTDI (serial A50285BI)"},
      {{"USB2", "", "", "77"}, "USB2" + kDash + "(serial 77)"},
      // Nothing but the link under by-id, as a folder read as it stands.
      {{"USB3", "", "", "", "/dev/ttyUSB3", "usb-Silicon_Labs_CP2102_0001-if00-port0"},
       "USB3" + kDash + "Silicon Labs CP2102 0001"},
      {{"S0", "", "", "", "/dev/ttyS0"}, "S0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port.name);
    EXPECT_EQ(portLabel(c.port), c.label);
  }
}

TEST(PortLabel, ReadsTheAdapterOutOfItsByIdName) {
  struct Case {
    std::string byId;
    std::string text;
  };
  const Case cases[] = {
      {"usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "FTDI FT232R USB UART A50285BI"},
      {"usb-Arduino__www.arduino.cc__0043_75833353035351B0E1C1-if00",
       "Arduino  www.arduino.cc  0043 75833353035351B0E1C1"},
      {"pci-WCH_CH382-port1", "WCH CH382"},
      // Not the system's pattern: shown as it is, underscores as spaces.
      {"my_adapter", "my adapter"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(byIdText(c.byId), c.text) << c.byId;
}

TEST(PortLabel, DetailsAddTheDeviceTheMakerAndTheByIdName) {
  const PortEntry full{"USB0", "CP2102",       "Silicon Labs",
                       "0001", "/dev/ttyUSB0", "usb-Silicon_Labs_CP2102_0001-if00-port0"};
  EXPECT_EQ(portDetails(full), "/dev/ttyUSB0\nSilicon Labs\nby-id: usb-Silicon_Labs_CP2102_0001-if00-port0");
  // The maker that already stands in for the description is not said twice.
  EXPECT_EQ(portDetails({"USB1", "", "FTDI", "", "/dev/ttyUSB1"}), "/dev/ttyUSB1");
  EXPECT_EQ(portDetails({"S0"}), "");
}

}  // namespace
