// A received packet on its way to the log: rendered in the chosen mode,
// stamped or not, the final line break taken off, tested against the
// filter and turned into the text the log window shows. An input's last
// bytes choose the mode, the stamp and its time (taken from the end), a
// leading string up to an undoubled backslash is the filter, the rest is
// the packet. What must hold: no data byte is lost or invented, the stamp
// is 20 characters, the window's text carries no raw control character.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "receive/LogEntry.h"

namespace {

std::string input(std::string_view packet, OutputMode mode, bool stamped, std::string_view filter = {}) {
  std::string out(filter);
  out += "\\|";
  out += packet;
  // Taken from the end: mode, stamp, then the time fields.
  if (stamped)
    out += std::string("\x03\x07\x3B\x1E\x0C\x01", 6);
  else
    out += '\x00';
  out += mode == OutputMode::Hex ? '\x01' : '\x00';
  return out;
}

size_t expectedAsciiSize(std::string_view bytes) {
  size_t size = 0;
  for (char c : bytes) size += c == '\r' ? 2 : c == '\n' ? 0 : c == '\0' ? 6 : 1;
  return size;
}

}  // namespace

std::vector<std::string> fuzzSeeds() {
  using std::string_literals::operator""s;
  return {
      input("OK\r\n", OutputMode::Ascii, true),
      input("line cut in the mid", OutputMode::Ascii, false),
      input("\n\n\n", OutputMode::Ascii, true),
      input("a\0b\rc\nd\x1B[0m\x7F"s, OutputMode::Ascii, true, "b"),
      input("\r", OutputMode::Ascii, false),
      input("\x00\x01\xFE\xFF"s, OutputMode::Hex, true, "FE"),
      input(std::string(2048, '\x55'), OutputMode::Hex, false),
      input("\xC0\xEB\xEB\xEE\r\n", OutputMode::Ascii, true, "\xC0"),
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const OutputMode mode = in.ConsumeBool() ? OutputMode::Hex : OutputMode::Ascii;
  std::optional<LocalTime> stamp;
  if (in.ConsumeBool()) {
    LocalTime t;
    t.hour = in.ConsumeIntegralInRange(0, 23);
    t.minute = in.ConsumeIntegralInRange(0, 59);
    t.second = in.ConsumeIntegralInRange(0, 59);
    t.millisecond = in.ConsumeIntegralInRange(0, 999);
    stamp = t;
  }
  const std::string filter = in.ConsumeRandomLengthString(32);
  const std::string packet = in.ConsumeRemainingBytesAsString();

  const std::string body = renderPacket(packet, mode);
  if (mode == OutputMode::Hex)
    fuzzCheck(body.size() == (packet.empty() ? 0 : 3 * packet.size() - 1), "three characters a byte");
  else
    fuzzCheck(body.size() == expectedAsciiSize(packet), "every byte rendered, none invented");

  const std::string sent = sentEntry(packet, stamp);
  fuzzCheck(sent.size() == packet.size() + (stamp ? 20 : 0), "a sent entry is its echo and stamp");
  if (body.empty()) return 0;

  const std::string entry = receivedEntry(body, stamp);
  const size_t prefix = stamp ? 20 : 0;
  fuzzCheck(entry.size() + 1 >= prefix + body.size(), "at most the final line break goes");
  fuzzCheck(entry.compare(prefix, body.size() - 1, body, 0, body.size() - 1) == 0,
            "the body follows the stamp");
  const char last = packet.back();
  if (last != '\r' && last != '\n' && mode == OutputMode::Ascii)
    fuzzCheck(entry.size() == prefix + body.size(), "a packet cut mid-line keeps its last character");

  fuzzCheck(passesFilter(entry, ""), "the empty filter passes");
  fuzzCheck(passesFilter(entry, filter) == (entry.find(filter) != std::string::npos),
            "the filter is a plain find");

  const std::string shown = displayText(entry);
  fuzzCheck(std::none_of(shown.begin(), shown.end(),
                         [](char c) { return c != '\n' && ((unsigned char)c < 0x20 || c == 0x7F); }),
            "no raw control character reaches the window");
  fuzzCheck(shown.empty() || shown.back() != '\n', "no empty line after an entry");
  return 0;
}
