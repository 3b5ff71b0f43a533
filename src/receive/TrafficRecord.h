#pragma once
// TrafficRecord: one step of the traffic on the line, as the send path and
// the receive path hand it to the TrafficLog. No toolkit and no rendering:
// the raw bytes, when they moved, and where a packet ends, so that every
// view (the log window, the log file) spells them out its own way.
//
// The receive path hands one record per read (its bytes, the time of the
// read) and one record per packet end (no bytes of its own; `packet` spells
// out everything read since the previous end). A sent line is one record:
// its bytes as handed to the port, which end a packet of their own.
// The views in the record are valid only during the call that hands it on.

#include <string_view>

enum class Direction : unsigned char { Sent, Received };

struct TrafficRecord {
  Direction direction = Direction::Received;
  // The bytes written (a sent line) or read (one read); empty for a record
  // that only ends a packet.
  std::string_view bytes;
  // When the bytes were read or handed to the port, or the packet ended: week
  // clock microseconds (WeekClockUs).
  long long timeUs = 0;
  // A packet ends with this record.
  bool packetEnd = false;
  // The packet ended because the line had been quiet for the separation
  // time (told only in ASCII mode).
  bool gapPassed = false;
  // With packetEnd: every byte of the packet.
  std::string_view packet;
  // A sent line as typed, its tail included: what the log shows for it
  // (in HEX mode the typed pairs, not the bytes they make).
  std::string_view text;
  // Bytes of a file transfer that a tool carries over the line (XMODEM and
  // the like): counted and kept with the traffic, never read as text.
  bool transfer = false;

  // A line handed to the port: its bytes, a packet of their own.
  static TrafficRecord sent(std::string_view bytes, std::string_view text, long long timeUs) {
    return {Direction::Sent, bytes, timeUs, true, false, bytes, text};
  }
  // Bytes handed to the port as part of a longer transfer that the log
  // shows as one entry of its own: counted, no entry of their own.
  static TrafficRecord sentUnshown(std::string_view bytes, long long timeUs) {
    return {Direction::Sent, bytes, timeUs, false, false, {}, {}};
  }
  // Bytes a transfer tool handed to the port.
  static TrafficRecord sentInTransfer(std::string_view bytes, long long timeUs) {
    return {Direction::Sent, bytes, timeUs, false, false, {}, {}, true};
  }
  // Bytes read from the port for a transfer tool, not for the log.
  static TrafficRecord readInTransfer(std::string_view bytes, long long timeUs) {
    return {Direction::Received, bytes, timeUs, false, false, {}, {}, true};
  }
  // Bytes read from the port.
  static TrafficRecord read(std::string_view bytes, long long timeUs) {
    return {Direction::Received, bytes, timeUs, false, false, {}, {}};
  }
  // The bytes read since the previous packet end form a packet.
  static TrafficRecord packetEnded(std::string_view packet, long long timeUs, bool gapPassed) {
    return {Direction::Received, {}, timeUs, true, gapPassed, packet, {}};
  }
};
