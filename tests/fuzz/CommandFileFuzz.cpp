// The command-file reader over any bytes, whole or cut at the read limit.
// What must hold: never more than 500 commands, none of 255 characters or
// more, no line end inside a command, the lines counted never fewer than
// the commands, and 500 lines read always make the file large.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "sending/CommandFile.h"

std::vector<std::string> fuzzSeeds() {
  std::string five;
  for (int i = 1; i <= 5; ++i) five += "AT+CMD" + std::to_string(i) + "\r\n";
  std::string many;
  for (int i = 1; i <= 510; ++i) many += "N" + std::to_string(i) + "\n";
  return {
      "",
      five,
      "AT\nATI\r\nAT+GMR",                             // mixed ends, no last end
      "first\n" + std::string(300, 'x') + "\nlast\n",  // a long line in the middle
      std::string("\0\0\0\nAT\n", 7),                  // NUL bytes
      "\xcf\xf0\xe8\xe2\xe5\xf2\r\n\r\n\n",            // Windows-1251, empty lines
      "lone\rCR\r\n",                                  // a CR alone stays in its line
      many,                                            // beyond 500 lines
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte says whether the bytes are a whole file or its first part.
  const bool cutShort = data[0] & 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const CommandFileContents read = parseCommandFile(bytes, cutShort);

  fuzzCheck(read.commands.size() <= size_t(CommandFile::kMaxLines), "at most 500 commands");
  fuzzCheck(read.linesRead >= int(read.commands.size()), "every command is a line read");
  fuzzCheck(read.linesRead <= CommandFile::kMaxLines, "at most 500 lines read");
  if (read.linesRead == CommandFile::kMaxLines) fuzzCheck(read.large, "500 lines read make the file large");
  for (const std::string& command : read.commands) {
    fuzzCheck(command.size() <= CommandFile::kMaxCommandLength, "no command of 255 characters or more");
    fuzzCheck(command.find('\n') == std::string::npos, "no line end inside a command");
  }
  fuzzCheck(parseCommandFile(bytes, cutShort) == read, "the same bytes read the same");
  return 0;
}
