#pragma once
// PortLabel: the words the port chooser shows for a listed port. The open
// list reads "USB0 — CP2102 USB to UART Bridge Controller (serial 0001)"; the
// hint over an item or over the field adds the device, the manufacturer
// and the name under serial/by-id, one to a line. A port that says nothing
// about itself is its short name alone.
// Where the system gives no description (a folder read as it stands), the
// by-id name stands in: "usb-Silicon_Labs_CP2102_0001-if00-port0" reads
// "Silicon Labs CP2102 0001".
// Toolkit-free; PortAccessController puts the texts into the chooser.

#include <string>

#include "platform/PortList.h"

// "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0" -> "FTDI FT232R USB UART A50285BI".
std::string byIdText(const std::string& byId);

std::string portLabel(const PortEntry& port);

// The hint's lines below the label; empty when there is nothing to add.
std::string portDetails(const PortEntry& port);
