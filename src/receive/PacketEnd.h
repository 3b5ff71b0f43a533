#pragma once
// The packet-end rule: whether the bytes gathered in RxBuffer are handed to
// the log now as one packet, or kept to gather more. A packet ends when the
// line has been quiet longer than the separation time, or as soon as more
// than 1500 bytes are held, so a long stream is cut before the 2048-byte
// buffer fills. A line end does not end a packet, in ASCII mode or in HEX
// mode; an empty buffer is never a packet.
//
// The hand-over tells the log view that the gap has passed only in ASCII
// mode (a HEX packet is rendered whatever ended it). The receive tick
// (PacketAssembler) decides with packetEnd(); the log view
// (ReceiveController::ReadBufRxInLog) renders what it is handed when
// rendersHandOver() says so: a HEX packet always, an ASCII one after the
// gap, or without it when it ends a line or holds over 1500 bytes. Every
// hand-over the tick makes therefore renders.

#include <cstddef>
#include <string_view>

#include "receive/OutputMode.h"

struct PacketEnd {
  bool handOver = false;   // the held bytes are a packet: render them now
  bool gapPassed = false;  // told to the log view with the hand-over
};

inline constexpr std::size_t kPacketCutAbove = 1500;

// mode: the output mode; gapPassed: the line has been quiet longer than the
// separation time; held: the bytes gathered since the last hand-over.
PacketEnd packetEnd(OutputMode mode, bool gapPassed, std::string_view held);

// Whether the log view renders `held` when handed it with `gapPassed`.
bool rendersHandOver(OutputMode mode, bool gapPassed, std::string_view held);
