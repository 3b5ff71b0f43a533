#pragma once
// ConfigTerminal: the settings file of the main window, "ConfigTerminal" in
// the working directory. One record of 796 bytes, little-endian, no header:
//
//   0  port name, short string of 5     267  reserved
//   6  baud-rate item (255: none)       268  log font size, int32
//   7  data-bits item                   272  text-area background colour
//   8  stop-bits item                   276  text-area text colour
//   9  AutoConnect                      280  time stamps (VisTime)
//  10  reserved, 2 bytes                281  output mode: 1 ASCII, 2 HEX
//  12  separation time ms, int32        282  send mode: 1..4
//  16  log filter, short string of 250  283  reserved
//                                       284  send period ms, int32
//  288 send on connection               289  console line, short string of 250
//  540 tail, short string of 250        791  macro buttons show names
//  792 macro list on the panel, int32
//
// The record is kept in memory as it was read (or as zeros when the file was
// made), and a save writes every field into it: the reserved bytes and the
// bytes after each text go back as they came. A port name keeps all five
// characters; an old file whose fifth character is a zero byte reads as
// four. No I/O happens here except in load() and save(), through FileStore;
// a file that cannot be read whole is reported and left alone for the save
// to keep aside as ConfigTerminal.damaged-YYYYMMDD-hhmmss before it writes a
// sound one. Callers: the settings controller (start-up and shut-down) and
// the fuzz target (parseConfigTerminal).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "records/StoredColour.h"

namespace ConfigTerminal {

inline constexpr const char* kFileName = "ConfigTerminal";
inline constexpr std::size_t kRecordSize = 796;
inline constexpr int kNoItem = 255;

using Record = std::array<unsigned char, kRecordSize>;

// The fields of the record as the program uses them.
struct TerminalSettings {
  std::string portName;  // Windows-1251, at most 5 characters
  int baudItem = 0;      // 0..254, kNoItem for none
  int bitsItem = 0;
  int stopItem = 0;
  bool autoConnect = false;
  std::int32_t rxIdleTimeoutMs = 0;
  std::string filter;
  std::int32_t logFontSize = 0;
  StoredColour background;
  StoredColour text;
  bool visTime = false;
  int outputMode = 0;  // 1 ASCII, 2 HEX; anything else selects nothing
  int sendMode = 0;    // 1 manual, 2 on selection, 3 after answer, 4 periodic
  std::int32_t periodMs = 0;
  bool sendAsReconn = false;
  std::string consoleLine;
  std::string tail;
  bool namesShown = false;  // the macro buttons show names (else commands)
  std::int32_t currentList = 0;

  bool operator==(const TerminalSettings&) const = default;
};

TerminalSettings decode(const Record& record);
// Writes every field; what lies between the fields stays as it was.
void encode(const TerminalSettings& settings, Record& record);

// The settings in a file's bytes: the first 796 of them (what follows is
// ignored); nothing when there are fewer.
std::optional<TerminalSettings> parseConfigTerminal(std::string_view bytes);

// The values a stored record may not keep: a macro list outside 1..100
// becomes 1, a font size outside 2..100 the design size, a negative
// separation time 0, a period that is negative or longer than the five
// digits of its field 1000 ms, and colours that are no colours, or a text in the colour of its
// background, the design colours. Everything else is kept.
TerminalSettings withinRange(TerminalSettings settings);

// The font size the record holds, replaced by `current` (the log's own
// size) when it lies outside 2..100; returns the size the record now holds.
std::int32_t checkFontSize(Record& record, std::int32_t current);

enum class LoadOutcome {
  Read,        // the record holds the file's
  Created,     // there was none: the file was made from the record
  Unreadable,  // too short or not readable: left alone, the record untouched
  NotCreated,  // there was none, and making it failed
};
struct LoadResult {
  LoadOutcome outcome = LoadOutcome::Read;
  FileResult result;  // the error, for the last two
};

// Start-up: a file that is there is read into `record` whole; a missing one
// is made from `record` as it stands.
LoadResult load(FileStore& files, Record& record, const std::string& path = kFileName);
// Shut-down: writes the record as the file's whole content, atomically. With
// `damagedAt`, the file there (found damaged at start-up) is kept aside
// under that time as it is replaced; when it cannot be kept nothing is
// written over it.
FileResult save(FileStore& files, const Record& record, const std::string& path = kFileName,
                std::optional<LocalTime> damagedAt = std::nullopt);

}  // namespace ConfigTerminal
