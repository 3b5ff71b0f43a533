// A command with line actions and its tail on their way to the port. An
// input is a byte choosing the mode, the command, and the tail. What must
// hold: every action found is one of the exact forms within its range and
// stands where the cut says; the text between the actions, put back
// together with the actions' own text, is the command; the bytes counted
// are the bytes of the steps; an ASCII command sends its text literally and
// never sends a tail on its own; a HEX command either names a place in the
// typed text that holds no digit, with nothing to send, or sends; a command
// without actions encodes as before.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "transmit/ChecksumTemplates.h"
#include "transmit/CommandEncoder.h"
#include "transmit/PayloadEncoder.h"

namespace {

std::string input(OutputMode mode, std::string_view line, std::string_view tail) {
  std::string out(1, mode == OutputMode::Hex ? '\x01' : '\x00');
  for (char c : line) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  out += "\\|";
  out += tail;
  return out;
}

bool inRange(const LineAction& a) {
  switch (a.kind) {
    case LineAction::Kind::Dtr:
    case LineAction::Kind::Rts:
      return a.value == 0 || a.value == 1;
    case LineAction::Kind::Break:
      return a.value >= 1 && a.value <= LineAction::kMaxBreakMs;
    case LineAction::Kind::Wait:
      return a.value >= 0 && a.value <= LineAction::kMaxWaitMs;
  }
  return false;
}

}  // namespace

std::vector<std::string> fuzzSeeds() {
  return {
      input(OutputMode::Ascii, "[DTR=0][RTS=1][WAIT=100][RTS=0]", "$0D"),
      input(OutputMode::Ascii, "AT[DTR=1]Z[BREAK][BREAK=10000]", "$0D$0A[XOR_8 (1..n)]"),
      input(OutputMode::Ascii, "[DTR=2][dtr=1][WAIT=][BREAK=0][WAIT=60001][[RTS=1]]", ""),
      input(OutputMode::Hex, "01 02 [DTR=1] 03 [WAIT=0060000]", " [SUM_8(0..n)]"),
      input(OutputMode::Hex, "[DTR=0]  x0 [WAIT=5]", " 0D"),
      input(OutputMode::Hex, "01 0[RTS=1]2", ""),
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const OutputMode mode = in.ConsumeBool() ? OutputMode::Hex : OutputMode::Ascii;
  const std::string line = in.ConsumeRandomLengthString();
  const std::string typedTail = in.ConsumeRemainingBytesAsString();
  constexpr int kBreakMs = 250;

  const std::vector<CommandPiece> pieces = splitCommand(line, kBreakMs);
  std::string rebuilt;
  bool hasActions = false;
  size_t end = 0;
  for (const CommandPiece& piece : pieces) {
    fuzzCheck(piece.offset == end && piece.length > 0, "the pieces cover the command in order");
    end = piece.offset + piece.length;
    if (piece.action) {
      hasActions = true;
      fuzzCheck(inRange(*piece.action), "an action is within its range");
      size_t length = 0;
      const std::optional<LineAction> again =
          lineActionAt(std::string_view(line).substr(piece.offset), kBreakMs, &length);
      fuzzCheck(again == piece.action && length == piece.length, "an action stands where the cut says");
    }
    rebuilt.append(line, piece.offset, piece.length);
  }
  fuzzCheck(rebuilt == line, "the pieces put together are the command");

  const EncodedCommand command = encodeCommand(line, typedTail, mode, kBreakMs);
  std::string bytes;
  for (const SendStep& step : command.steps) {
    fuzzCheck(step.action ? step.bytes.empty() : !step.bytes.empty(), "a step is bytes or an action");
    bytes += step.bytes;
  }
  fuzzCheck(bytes == command.bytes, "the count is of the steps' bytes");
  if (command.unreadableAt) {
    fuzzCheck(mode == OutputMode::Hex, "ASCII sends any text");
    fuzzCheck(command.steps.empty(), "an unreadable command sends nothing");
    fuzzCheck(*command.unreadableAt < command.echo.size(), "the place named is in the text");
    const char c = command.echo[*command.unreadableAt];
    fuzzCheck(c != ' ' && !isHexDigit(c), "the place named holds no digit");
  }
  if (!hasActions) {
    const EncodedPayload before = encodePayload(line, ConvAddStr(typedTail, line, mode), mode);
    fuzzCheck(command.bytes == before.bytes && command.echo == before.echo &&
                  command.unreadableAt == before.unreadableAt,
              "a command without actions encodes as before");
  } else if (mode == OutputMode::Ascii) {
    std::string text;
    for (const CommandPiece& piece : pieces)
      if (!piece.action) text.append(line, piece.offset, piece.length);
    fuzzCheck(command.bytes.compare(0, text.size(), text) == 0, "the command's text goes out literally");
    if (text.empty()) fuzzCheck(command.bytes.empty(), "no tail on its own");
    fuzzCheck(command.echo.compare(0, line.size(), line) == 0, "the command shows as typed");
  }
  return 0;
}
