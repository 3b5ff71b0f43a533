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

tcflag_t parityFlags(Parity parity) {
  switch (parity) {
    case Parity::None:
      return 0;
    case Parity::Odd:
      return PARENB | PARODD;
    case Parity::Even:
      return PARENB;
    case Parity::Mark:
      return PARENB | CMSPAR | PARODD;
    case Parity::Space:
      return PARENB | CMSPAR;
  }
  return 0;
}

tcflag_t flowControlFlags(FlowControl flow) {
  return flow == FlowControl::RtsCts ? CRTSCTS : 0;
}

tcflag_t softwareFlowFlags(FlowControl flow) {
  // Both ways: the device may stop us, and the driver stops the device when
  // its input fills. Any other character restarting output (IXANY) would
  // let a chatty device override its own XOFF.
  return flow == FlowControl::XonXoff ? IXON | IXOFF : 0;
}
