#include "platform/LineRate.h"

// Only the kernel's own definitions here: <termios.h> must not be included
// in this file (its struct termios clashes with the kernel's).
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace linerate {

bool setArbitrary(int fd, int baud) {
  if (baud <= 0) return false;
  termios2 t{};
  if (ioctl(fd, TCGETS2, &t) != 0) return false;
  t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
  t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  t.c_ospeed = static_cast<speed_t>(baud);
  t.c_ispeed = static_cast<speed_t>(baud);
  return ioctl(fd, TCSETS2, &t) == 0;
}

int current(int fd) {
  termios2 t{};
  if (ioctl(fd, TCGETS2, &t) != 0) return 0;
  return static_cast<int>(t.c_ospeed);
}

}  // namespace linerate
