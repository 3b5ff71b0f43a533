#include "platform/TermiosFrame.h"

std::optional<tcflag_t> frameFlags(int dataBits, int stopBitsCode) {
  tcflag_t size = 0;
  switch (dataBits) {
    case 5:
      size = CS5;
      break;
    case 6:
      size = CS6;
      break;
    case 7:
      size = CS7;
      break;
    case 8:
      size = CS8;
      break;
    default:
      return std::nullopt;
  }
  switch (stopBitsCode) {
    case 0:
      return size;
    case 1:
      if (dataBits != 5) return std::nullopt;
      return size | CSTOPB;
    case 2:
      return size | CSTOPB;
    default:
      return std::nullopt;
  }
}
