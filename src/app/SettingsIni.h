#pragma once
// SettingsIni: the settings the 796-byte ConfigTerminal record has no room
// for, in "Quorvane.ini" beside it: an INI file (records/IniText) whose
// [General] version says which layout it has.
//
//   [General]
//   version=1
//
//   [Port]
//   name=/tmp/ttyDemo
//
//   [Window]
//   left=120
//   ...
//
// Each setting is one key of records/SettingsIniKeys: its section and name,
// what it holds when the file has none, and what a stored value must be to
// count (else that key alone falls back). A new setting is a new key there
// and a settings row of the subsystem whose control holds it. Entries the program does not know go
// back into the file as they came, so a newer program's settings survive
// a run of an older one.
//
// A missing file reads as all the defaults. A damaged one (not an INI file,
// no version, or a version this program does not read) also gives the
// defaults, is reported, and is kept aside as Quorvane.ini.damaged-…
// before the next save writes a sound one, as the other data files are.
// All I/O goes through FileStore; saves are atomic. Callers: the settings
// controller and the fuzz target (parseSettings).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "records/SettingsIniKeys.h"

namespace SettingsIni {

inline constexpr const char* kFileName = "Quorvane.ini";
inline constexpr int kVersion = 1;
// Far more than any version of the file holds; a larger file is not ours.
inline constexpr std::size_t kLargestFile = 64 * 1024;

// A file's bytes as settings: empty `problem` when they are sound, else the
// values are the defaults and `problem` says what is wrong ("line 3 is not
// a setting", "no version", "version 2, this program reads 1").
struct Parsed {
  Values values;
  std::string problem;
};
Parsed parseSettings(std::string_view bytes);
// The file's text, with the version this program writes.
std::string formatSettings(const Values& values);

struct LoadResult {
  Values values;         // the defaults unless the file was read and sound
  bool damaged = false;  // there, but unreadable or not sound: keep it aside before the save
  FileResult result;     // "<path>: <why>" when damaged
};
LoadResult load(FileStore& files, const std::string& path = kFileName);
// Writes the values atomically. With `damagedAt`, the file there (found
// damaged at start-up) is first kept aside under that time; when that
// fails nothing is written over it.
FileResult save(FileStore& files, const Values& values, const std::string& path = kFileName,
                std::optional<LocalTime> damagedAt = std::nullopt);

}  // namespace SettingsIni
