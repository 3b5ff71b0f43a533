#pragma once
// LineRate: the baud rate of a Linux tty as a plain number. The classic
// termios interface knows only a fixed set of rates (B9600 ...); modern
// adapters and UARTs run at any rate, which the kernel takes through the
// termios2 interface (BOTHER with the rate in c_ospeed). This file keeps the
// kernel's termios2 structures away from the C library's termios.h, which
// declares a struct of the same name.
// Used by PosixSerialPort for rates outside the classic set, and by the
// tests to read the rate a pty was given.

namespace linerate {

// Sets input and output rate to `baud` on an open tty; the other settings
// stay as they are. False when the driver refuses the request.
bool setArbitrary(int fd, int baud);
// The output rate the tty is set to, in bits per second; 0 when unknown.
int current(int fd);

}  // namespace linerate
