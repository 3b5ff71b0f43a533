/*
 * Decides when the gathered bytes are handed over as one packet, and whether the log view renders
 * such a hand-over.
 */
#include "receive/PacketEnd.h"

PacketEnd packetEnd(OutputMode mode, bool gapPassed, std::string_view held) {
  if (held.empty()) return {};
  if (gapPassed) return {true, mode == OutputMode::Ascii};
  if (held.size() > kPacketCutAbove) return {true, false};
  return {};
}

bool rendersHandOver(OutputMode mode, bool gapPassed, std::string_view held) {
  if (held.empty()) return false;
  if (mode == OutputMode::Hex || gapPassed) return true;
  // In ASCII mode without the gap, only a trailing line end or more than 1500 held bytes makes the
  // hand-over render.
  return held.back() == '\r' || held.back() == '\n' || held.size() > kPacketCutAbove;
}
