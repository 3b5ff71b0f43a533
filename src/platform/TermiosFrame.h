#pragma once
// The character frame of a Linux tty as termios flags: data bits, stop
// bits, parity and flow control. Linux has no flag for one and a half stop
// bits; a UART sends 1.5 stop bits when asked for two with five data bits,
// so "1,5" is that combination and nothing else. Mark and space parity are
// "stick" parity (CMSPAR), PARODD choosing mark. Kept apart from the port
// so the rules can be checked without a device that takes them.

#include <termios.h>

#include <optional>

#include "platform/SerialPort.h"

// CSIZE and CSTOPB bits for dataBits 5..8 and stop-bit code 0 (one), 1 (one
// and a half) or 2 (two); nothing when the combination cannot be expressed.
std::optional<tcflag_t> frameFlags(int dataBits, int stopBitsCode);

// The c_cflag bits a parity sets, out of kParityBits.
inline constexpr tcflag_t kParityBits = PARENB | PARODD | CMSPAR;
tcflag_t parityFlags(Parity parity);

// The bits a flow control sets: c_cflag out of kFlowControlBits, c_iflag
// out of kSoftwareFlowBits.
inline constexpr tcflag_t kFlowControlBits = CRTSCTS;
inline constexpr tcflag_t kSoftwareFlowBits = IXON | IXOFF | IXANY;
tcflag_t flowControlFlags(FlowControl flow);
tcflag_t softwareFlowFlags(FlowControl flow);
