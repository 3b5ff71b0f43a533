#pragma once
// CommandFile: reading a command file, a plain text with one command per
// line. Lines end with CR LF or LF alone (mixed in one file is fine; a lone
// CR stays part of its line). Bytes are taken as they are: Windows-1251 in
// practice, NUL bytes included. At most the first 500 lines are read, and
// every line read counts, also one that is dropped: a line of 255 characters
// or more is dropped and the lines after it move up. An empty line is an
// empty command; a last line without a line end is a command too.
//
// A file is read bounded: no more than kReadLimit bytes are taken in, so a
// huge file or a single line of many megabytes costs neither time nor
// memory. A file cut at that limit, like one of 500 lines or more, is
// "large": the caller tells the user so, and the commands read stay.
//
// Toolkit-free. parseCommandFile() is the whole rule over bytes;
// readCommandFile() gets the bytes through FileStore.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileStore.h"

struct CommandFileContents {
  std::vector<std::string> commands;  // in file order, each at most kMaxCommandLength bytes
  int linesRead = 0;                  // lines taken in, dropped ones included
  bool large = false;                 // 500 lines read, or the file cut at the read limit

  bool operator==(const CommandFileContents&) const = default;
};

struct CommandFileRead {
  bool ok = true;
  CommandFileContents contents;  // ok: what was read
  std::string error;             // !ok: "<path>: <system text>"
};

namespace CommandFile {
inline constexpr int kMaxLines = 500;
inline constexpr size_t kMaxCommandLength = 254;
// Far more than 500 lines of commands can fill (500 x 256 bytes = 125 KiB).
inline constexpr size_t kReadLimit = size_t{4} << 20;
}  // namespace CommandFile

// The commands in `bytes`, the whole file or its first bytes. With
// `cutShort` the bytes stop inside the file: a line that runs into their end
// is not known whole and is left out.
CommandFileContents parseCommandFile(std::string_view bytes, bool cutShort = false);

// Reads the file at `path` (at most kReadLimit bytes of it). A file that is
// missing, a folder, unreadable or fails part-way is !ok with the system's
// text; nothing read before the failure is kept.
CommandFileRead readCommandFile(FileStore& files, const std::string& path);
