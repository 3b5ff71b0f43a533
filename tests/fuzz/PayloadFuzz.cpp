// The console line and its tail on their way to the port, as a send takes
// them: the tail's checksum templates are replaced over the line, then line
// and tail are encoded in the chosen mode. An input is the line (up to a
// backslash that is not doubled), the tail, and a last byte whose low bit
// chooses HEX. What must hold: ASCII sends the line literally and echoes
// what it sends; HEX echoes the text and either sends a byte for every three
// characters begun or, when a digit position holds something that is
// neither a digit nor a space, sends nothing and names the first such
// position; every template is worth a byte.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "transmit/ChecksumTemplates.h"
#include "transmit/PayloadEncoder.h"

namespace {

std::string input(std::string_view line, std::string_view tail, OutputMode mode) {
  std::string out;
  for (char c : line) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  out += "\\|";
  out += tail;
  out += mode == OutputMode::Hex ? '\x01' : '\x00';
  return out;
}

}  // namespace

std::vector<std::string> fuzzSeeds() {
  std::vector<std::string> seeds = {
      input("AT", "$0D$0A", OutputMode::Ascii),
      input("123", "[SUM_8(0..n)][XOR_8 (1..n)][FF - SUM_8(2..n)]", OutputMode::Ascii),
      input("$41 is literal in the line", "$", OutputMode::Ascii),
      input("", "$Z$0", OutputMode::Ascii),
      input("01 02 03", " [XOR_8 (0..n)]", OutputMode::Hex),
      input("01 02 0", "", OutputMode::Hex),
      input("7", "[FF - SUM_8(1..n)]", OutputMode::Hex),
      input("zz yy", "[SUM_8(0..n)", OutputMode::Hex),
      input(std::string(300, 'A'), "[XOR_8 (2..n)]$0D", OutputMode::Ascii),
  };
  for (std::string_view templ : kTailTemplates)
    seeds.push_back(input("\xC0\xFF\x01", templ, OutputMode::Ascii));
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const OutputMode mode = in.ConsumeBool() ? OutputMode::Hex : OutputMode::Ascii;
  const std::string line = in.ConsumeRandomLengthString();
  const std::string typedTail = in.ConsumeRemainingBytesAsString();

  for (std::string_view templ : kTailTemplates) {
    const int value = CalcCsum(templ, line, mode);
    fuzzCheck(value >= 0 && value <= 255, "a checksum is one byte");
  }
  const std::string tail = ConvAddStr(typedTail, line, mode);
  if (typedTail.find('[') == std::string::npos)
    fuzzCheck(tail == typedTail, "a tail without templates stays");

  const EncodedPayload payload = encodePayload(line, tail, mode);
  if (mode == OutputMode::Ascii) {
    fuzzCheck(payload.bytes.compare(0, line.size(), line) == 0, "the line goes out literally");
    fuzzCheck(payload.bytes.size() <= line.size() + tail.size(), "escapes never add bytes");
    fuzzCheck(payload.echo == payload.bytes, "ASCII echoes what it sends");
  } else {
    fuzzCheck(payload.echo == line + tail, "HEX echoes the text");
    const std::string& text = payload.echo;
    size_t firstUnreadable = text.size();
    for (size_t p = 0; p < text.size() && firstUnreadable == text.size(); ++p)
      if (p % 3 != 2 && text[p] != ' ' && !isHexDigit(text[p])) firstUnreadable = p;
    if (firstUnreadable < text.size()) {
      fuzzCheck(payload.unreadableAt == firstUnreadable, "the first unreadable digit is named");
      fuzzCheck(payload.bytes.empty(), "an unreadable text sends nothing");
    } else {
      fuzzCheck(!payload.unreadableAt, "a readable text is sent");
      fuzzCheck(payload.bytes.size() == (text.size() + 2) / 3, "a byte for every three characters begun");
    }
  }
  if (mode == OutputMode::Ascii) fuzzCheck(!payload.unreadableAt, "ASCII sends any text");
  return 0;
}
