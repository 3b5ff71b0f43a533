#pragma once
// ConfigTerminal: the settings file of the main window, "ConfigTerminal" in
// the working directory. One record of 796 bytes, little-endian, no header.
// Its fields (offset, coding, the TerminalSettings member each fills and the
// range a stored value must keep) are one table in ConfigTerminal.cpp, which
// decode(), encode() and withinRange() walk; the reserved bytes between
// them belong to no field.
//
// The record is kept in memory as it was read (or as zeros when the file was
// made), and a save writes every field into it: the reserved bytes and the
// bytes after each text go back as they came. A port name keeps all five
// characters; an old file whose fifth character is a zero byte reads as
// four. A longer name keeps its whole self in the second settings file
// (app/SettingsIni). No I/O happens here except in load() and save(),
// through FileStore; a file that cannot be read whole is reported and left
// alone for the save to keep aside as ConfigTerminal.damaged-YYYYMMDD-hhmmss
// before it writes a sound one. Callers: the settings controller (start-up
// and shut-down) and the fuzz target (parseConfigTerminal).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "records/TerminalSettings.h"

namespace ConfigTerminal {

inline constexpr const char* kFileName = "ConfigTerminal";
inline constexpr std::size_t kRecordSize = 796;
using Record = std::array<unsigned char, kRecordSize>;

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
