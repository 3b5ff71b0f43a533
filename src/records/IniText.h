#pragma once
// IniText: the text of an INI file and back, without the toolkit. UTF-8,
// one entry a line:
//
//   [Port]
//   name=/tmp/ttyDemo
//   ; a comment (also # ...)
//
// A value is taken as it stands, blanks around it dropped. A value that
// needs more is in double quotes, with \\ \" \n \r \t and \xHH inside: the
// writer quotes one with blanks at either end, a quote, a backslash, a
// comma, a semicolon or a control character, so every value comes back as
// it was written. A key before any section belongs to [General]. Lines may
// end in CR LF.
//
// A reader that finds anything else (a line that is neither a section, an
// entry, a comment nor blank; a quote left open; an unknown escape; bytes
// that are not UTF-8; a NUL or another control character) names the first
// such line, so the caller can keep the file aside rather than guess.
// Used by the settings file beside ConfigTerminal (app/SettingsIni).

#include <string>
#include <string_view>
#include <vector>

namespace IniText {

inline constexpr std::string_view kGeneral = "General";

struct Entry {
  std::string section;
  std::string key;
  std::string value;
  bool operator==(const Entry&) const = default;
};
using Entries = std::vector<Entry>;

struct Parsed {
  Entries entries;  // in the file's order
  int badLine = 0;  // the first line that is none of the above (1 first); 0 when all are sound
  bool ok() const { return badLine == 0; }
};

Parsed parse(std::string_view text);

// The entries under their sections, each section once, in the order the
// sections first appear; a blank line between two sections.
std::string format(const Entries& entries);

}  // namespace IniText
