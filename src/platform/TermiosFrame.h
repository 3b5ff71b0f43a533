#pragma once
// The character frame of a Linux tty: data bits and stop bits as termios
// control flags. Linux has no flag for one and a half stop bits; a UART
// sends 1.5 stop bits when asked for two with five data bits, so "1,5" is
// that combination and nothing else. Kept apart from the port so the rule
// can be checked without a device that takes five data bits.

#include <termios.h>

#include <optional>

// CSIZE and CSTOPB bits for dataBits 5..8 and stop-bit code 0 (one), 1 (one
// and a half) or 2 (two); nothing when the combination cannot be expressed.
std::optional<tcflag_t> frameFlags(int dataBits, int stopBitsCode);
