#pragma once
// The rates the BaudRate list offers, in its order. A stored settings file
// keeps the index of the chosen item, so the first eight never move; the
// faster rates of today's adapters follow them. Any other rate can still be
// typed into the field; the port takes what the device can do.

#include <array>

inline constexpr std::array<int, 17> kOfferedBaudRates = {
    1200,   2400,   4800,   9600,   19200,   38400,   57600,   115200,  230400,
    460800, 500000, 576000, 921600, 1000000, 1500000, 2000000, 3000000,
};
