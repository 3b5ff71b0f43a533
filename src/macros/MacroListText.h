#pragma once
// MacroListText: macro lists as a text file that people read, share and
// keep under version control, and back. UTF-8, one line a macro:
//
//   #!quorvane macros 1
//   [list 3: Модем]
//   1<TAB>Проверка<TAB>AT
//   >1<TAB>Отвечает OK, если модем на связи
//   5<TAB>Сброс<TAB>ATZ
//
// The first line names the format. A list starts with "[list N: name]"
// (N 1..100); a macro is its slot (1..48), its name and its command,
// separated by tabs; the description lines of the macro above follow as
// ">J<TAB>text" (J 1..12), empty lines left out. Empty macros are left out
// too. Blank lines and lines starting with '#' are skipped. Inside a field a
// backslash, a tab, a line break and other control characters are written
// \\ \t \n \r \xHH, and a space at a field's end \x20, so every text comes
// back as it was and an editor that trims lines changes nothing.
//
// The store's texts are Windows-1251: the file holds them as UTF-8, and a
// character the code page cannot hold is an error. parse refuses anything
// it does not understand, naming the line ("Строка 12: ..."): a missing or
// other header, a line before the first list, a list or slot number out of
// range or given twice, a field longer than the store holds, an unknown
// escape, bytes that are not UTF-8. Toolkit-free.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "macros/MacroStore.h"

namespace MacroListText {

inline constexpr std::string_view kHeader = "#!quorvane macros 1";

// One macro, Windows-1251 texts.
struct Macro {
  std::string name;
  std::string command;
  std::array<std::string, MacroStore::kHelpLines> help;
  bool empty() const;
  bool operator==(const Macro&) const = default;
};

// One list as the file holds it: `number` is the list it was written from.
struct List {
  int number = 0;
  std::string name;
  std::array<Macro, MacroStore::kSlots> macros;
};

List take(const MacroStore& store, int n);
Macro takeMacro(const MacroStore& store, int n, int k);
// List n of the store becomes `list`: its name and all 48 slots (those the
// list leaves out are emptied).
void put(MacroStore& store, int n, const List& list);

// The file of `lists` (numbers 1..100) of the store, in that order.
std::string write(const MacroStore& store, std::span<const int> lists);

struct Parsed {
  std::vector<List> lists;  // in the file's order
  std::string error;        // UTF-8, "Строка N: ..." when the file is refused
  bool ok() const { return error.empty(); }
};
Parsed parse(std::string_view utf8);

}  // namespace MacroListText
