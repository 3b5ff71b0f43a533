/*
 * Wraps the tty modem-line ioctls and turns each errno into a PortAnswer through answerFor, so
 * every call reports a refusal the same way.
 */
#include "platform/ModemControl.h"

#include <sys/ioctl.h>

#include <cerrno>
#include <cstring>

namespace modem {

PortAnswer answerFor(int error) {
  // ENOTTY: the driver has no such request (a pty); EINVAL: it has the
  // request but not this line.
  if (error == ENOTTY || error == EINVAL) return PortAnswer::unsupported(std::strerror(error), error);
  return PortAnswer::failed(std::strerror(error), error);
}

PortAnswer control(int fd) {
  int bits = 0;
  // The bits are read only to learn whether the driver takes TIOCMGET; they are then dropped.
  if (ioctl(fd, TIOCMGET, &bits) != 0) return answerFor(errno);
  return PortAnswer::done();
}

// TIOCMBIS sets the bits given in line and TIOCMBIC clears them; the other lines keep their state.
PortAnswer setLine(int fd, int line, bool on) {
  if (ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line) != 0) return answerFor(errno);
  return PortAnswer::done();
}

PortAnswer read(int fd, ModemLines& lines) {
  int bits = 0;
  if (ioctl(fd, TIOCMGET, &bits) != 0) return answerFor(errno);
  lines.cts = (bits & TIOCM_CTS) != 0;
  lines.dsr = (bits & TIOCM_DSR) != 0;
  lines.dcd = (bits & TIOCM_CAR) != 0;
  lines.ri = (bits & TIOCM_RNG) != 0;
  return PortAnswer::done();
}

int waitForChange(int fd) {
  if (ioctl(fd, TIOCMIWAIT, TIOCM_CTS | TIOCM_DSR | TIOCM_CAR | TIOCM_RNG) != 0) return errno;
  return 0;
}

}  // namespace modem
