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
// Each setting is one key below: its section and name, what it holds when
// the file has none, and what a stored value must be to count (else that
// key alone falls back). A new setting is a new key here and its row among
// the settings controller's bindings. Entries the program does not know go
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
#include <span>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "records/IniText.h"

namespace SettingsIni {

inline constexpr const char* kFileName = "Quorvane.ini";
inline constexpr int kVersion = 1;
// Far more than any version of the file holds; a larger file is not ours.
inline constexpr std::size_t kLargestFile = 64 * 1024;

// The kinds of key. A value that does not meet its key's rule reads as the
// key's default.
struct TextKey {
  std::string_view section;
  std::string_view name;
  std::string_view fallback;
  std::size_t longest;  // in bytes
};
struct IntegerKey {
  std::string_view section;
  std::string_view name;
  int fallback;
  int least;
  int most;
};
struct FlagKey {  // "true" or "false"
  std::string_view section;
  std::string_view name;
  bool fallback;
};
struct ChoiceKey {  // one of a list of words, read as its index
  std::string_view section;
  std::string_view name;
  std::span<const std::string_view> words;
  int fallback;
};

inline constexpr IntegerKey kFileVersion{IniText::kGeneral, "version", 0, 1, 1'000'000};

// The whole port name; the record keeps its first five characters.
inline constexpr TextKey kPortName{"Port", "name", "", 4096};
// The main window's client area when it was last closed, outside any
// maximised state; a width or height of 0 is no place at all.
inline constexpr IntegerKey kWindowLeft{"Window", "left", 0, -1'000'000, 1'000'000};
inline constexpr IntegerKey kWindowTop{"Window", "top", 0, -1'000'000, 1'000'000};
inline constexpr IntegerKey kWindowWidth{"Window", "width", 0, 1, 1'000'000};
inline constexpr IntegerKey kWindowHeight{"Window", "height", 0, 1, 1'000'000};
inline constexpr FlagKey kWindowMaximized{"Window", "maximized", false};

// The file's entries, read and written through the keys above.
class Values {
 public:
  Values() = default;
  // A later entry for the same key replaces an earlier one.
  explicit Values(const IniText::Entries& entries);

  std::string text(const TextKey& key) const;
  int integer(const IntegerKey& key) const;
  bool flag(const FlagKey& key) const;
  int choice(const ChoiceKey& key) const;

  // A text longer than the key allows is stored cut; an index outside the
  // words stores the default.
  void set(const TextKey& key, std::string_view value);
  void set(const IntegerKey& key, int value);
  void set(const FlagKey& key, bool value);
  void set(const ChoiceKey& key, int index);

  // The entry as the file has it; nullptr when there is none.
  const std::string* raw(std::string_view section, std::string_view name) const;
  const IniText::Entries& entries() const { return m_entries; }
  bool operator==(const Values&) const = default;

 private:
  void put(std::string_view section, std::string_view name, std::string value);

  IniText::Entries m_entries;
};

// Whether start-up shows the whole port name rather than the record's: the
// five characters the record holds still begin it, so no other port was
// stored since. Both names in the record's encoding.
bool keepsWholeName(std::string_view recordName, std::string_view wholeName);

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
