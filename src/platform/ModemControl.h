#pragma once
// ModemControl: the modem lines of a Linux tty, over its descriptor. DTR and
// RTS are ours to drive; CTS, DSR, DCD and RI are the device's. A tty
// without modem lines (a pseudo-terminal) answers ENOTTY to all of it, which
// comes back as "not supported" with the system's reason; any other refusal
// is a failure. Used by PosixSerialPort; no Qt here.

#include "platform/PortAnswer.h"
#include "platform/SerialPort.h"

namespace modem {

// Done when the tty has modem lines at all.
PortAnswer control(int fd);
// Raises (on) or drops one of our lines: TIOCM_DTR or TIOCM_RTS.
PortAnswer setLine(int fd, int line, bool on);
// Reads the device's lines.
PortAnswer read(int fd, ModemLines& lines);
// Sleeps in the driver until one of the device's lines changes: 0 then,
// else the error number (EINTR when a signal woke the thread).
int waitForChange(int fd);
// The answer for an error number of the calls above.
PortAnswer answerFor(int error);

}  // namespace modem
