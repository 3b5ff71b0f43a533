#pragma once
// SettingsIniKeys: the keys of "Quorvane.ini" (app/SettingsIni, the settings
// the record has no room for) and the values read and written through them,
// without the file. One key per setting; a stored value that does not meet
// its key's rule reads as the key's default. The table lies down here so
// that the subsystem whose control a setting belongs to can offer its row
// (ui/SettingRows) without reaching up to app/.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "records/IniText.h"
#include "records/LineText.h"

namespace SettingsIni {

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

// The language of the window: "system" follows the locale, "ru" and "en"
// choose (the command line's --lang still comes first).
inline constexpr std::string_view kLanguageWords[] = {"system", "ru", "en"};
inline constexpr ChoiceKey kLanguage{IniText::kGeneral, "language", kLanguageWords, 0};

// The whole port name; the record keeps the first five characters of a
// local port's (a port on the network is kept here alone).
inline constexpr TextKey kPortName{"Port", "name", "", 4096};
// The main window's client area when it was last closed, outside any
// maximised state; a width or height of 0 is no place at all.
inline constexpr IntegerKey kWindowLeft{"Window", "left", 0, -1'000'000, 1'000'000};
inline constexpr IntegerKey kWindowTop{"Window", "top", 0, -1'000'000, 1'000'000};
inline constexpr IntegerKey kWindowWidth{"Window", "width", 0, 1, 1'000'000};
inline constexpr IntegerKey kWindowHeight{"Window", "height", 0, 1, 1'000'000};
inline constexpr FlagKey kWindowMaximized{"Window", "maximized", false};

// The line bar: parity and flow control (words in the order of the port's
// Parity and FlowControl), DTR and RTS as every open sets them, and the
// length of a break in milliseconds.
inline constexpr std::string_view kParityWords[] = {"none", "odd", "even", "mark", "space"};
inline constexpr std::string_view kFlowControlWords[] = {"none", "rts-cts", "xon-xoff"};
inline constexpr ChoiceKey kParity{"Line", "parity", kParityWords, 0};
inline constexpr ChoiceKey kFlowControl{"Line", "flowControl", kFlowControlWords, 0};
inline constexpr FlagKey kDtrAtOpen{"Line", "dtr", false};
inline constexpr FlagKey kRtsAtOpen{"Line", "rts", false};
inline constexpr IntegerKey kBreakLength{"Line", "breakMs", 250, 1, 10'000};
// The text encoding of the line (records/LineText: Windows-1251 or UTF-8).
inline constexpr ChoiceKey kLineEncoding{"Line", "encoding", linetext::kWords, 0};

// The journal of every byte on the line: on or off, its folder (in the data
// folder unless the path is absolute) and the bound on the folder's size in
// MiB, past which the oldest journals are removed.
inline constexpr FlagKey kJournalEnabled{"Journal", "enabled", true};
inline constexpr TextKey kJournalFolder{"Journal", "folder", "journal", 4096};
inline constexpr IntegerKey kJournalLimitMiB{"Journal", "limitMiB", 1024, 1, 1'000'000};

// The log window's time stamps: the time since the entry before rather
// than the time of day.
inline constexpr FlagKey kStampsSincePrevious{"Log", "stampsSincePrevious", false};

// How long a command waits for the first byte of its answer before the
// answer times count it as unanswered, in ms.
inline constexpr IntegerKey kResponseWaitMs{"Responses", "answerWaitMs", 1000, 1, 600'000};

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

}  // namespace SettingsIni
