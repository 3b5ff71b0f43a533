#include "receive/PacketEnd.h"

PacketEnd packetEnd(OutputMode mode, bool gapPassed, std::string_view held) {
  if (held.empty()) return {};
  if (gapPassed) return {true, mode == OutputMode::Ascii};
  if (held.size() > kPacketCutAbove) return {true, false};
  return {};
}
