#pragma once
// MacroListDiff: what an import of macro lists from text would change in
// the store, before anything is changed. An imported list replaces its
// target list whole: a slot empty in the store and filled by the import is
// added, one filled in both but different (name, command or a description
// line) is changed, one filled in the store and left out of the import is
// removed. summary() says it in a few Russian lines for the confirmation.
// Toolkit-free.

#include <string>
#include <vector>

#include "macros/MacroListText.h"

class MacroStore;

namespace MacroListDiff {

struct ListChange {
  int target = 0;            // the list that would change, 1..100
  std::string oldName;       // Windows-1251
  std::string newName;       // Windows-1251
  std::vector<int> added;    // slots
  std::vector<int> changed;  // slots
  std::vector<int> removed;  // slots
  bool renamed() const { return oldName != newName; }
  bool none() const { return !renamed() && added.empty() && changed.empty() && removed.empty(); }
};

ListChange compare(const MacroStore& store, int target, const MacroListText::List& incoming);

// UTF-8: one paragraph per list that changes (at most `shownLists` of
// them, then how many more), and how many lists stay as they are.
std::string summary(const std::vector<ListChange>& changes, size_t shownLists = 10);

}  // namespace MacroListDiff
