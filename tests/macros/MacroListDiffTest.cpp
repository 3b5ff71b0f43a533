// What an import would change: slots added, changed and removed when an
// imported list replaces a list of the store, and the summary shown before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macros/MacroListDiff.h"
#include "macros/MacroStore.h"
#include "records/Cp1251Utf8.h"

namespace {

// Converts UTF-8 literals into the Windows-1251 bytes the store holds.
std::string cp(const std::string& utf8) {
  return Cp1251Utf8::fromUtf8(utf8).bytes;
}

TEST(MacroListDiff, SortsSlotsIntoAddedChangedAndRemoved) {
  MacroStore store;
  store.PutListName(5, cp("Модем"));
  store.PutCmdName(5, 1, "same");
  store.PutCmdName(5, 2, "old name");
  store.PutCmdData(5, 3, "ATZ");
  store.PutCmdHelp(5, 4, 12, "only a description");
  store.PutCmdName(5, 6, "gone");
  // The copy is indexed from 0, so macros[1] is slot 2 and macros[9] is slot 10.
  MacroListText::List incoming = MacroListText::take(store, 5);
  incoming.macros[1].name = "new name";
  incoming.macros[2].help[0] = "a description more";
  incoming.macros[3].help[11] = "";
  incoming.macros[5] = {};
  incoming.macros[9].command = "AT+NEW";

  const MacroListDiff::ListChange change = MacroListDiff::compare(store, 5, incoming);
  EXPECT_EQ(change.target, 5);
  EXPECT_EQ(change.added, (std::vector<int>{10}));
  EXPECT_EQ(change.changed, (std::vector<int>{2, 3}));
  EXPECT_EQ(change.removed, (std::vector<int>{4, 6}));
  // The incoming name is the stored one, so the list is not renamed.
  EXPECT_FALSE(change.renamed());

  // Changing only the list name is enough for the summary to announce the rename.
  incoming.name = cp("Модем 2");
  std::vector<MacroListDiff::ListChange> changes{
      MacroListDiff::compare(store, 5, incoming),
      MacroListDiff::compare(store, 6, MacroListText::take(store, 6))};
  // List 6 is compared with its own contents, so it appears only in the last line's count of
  // unchanged lists.
  EXPECT_EQ(MacroListDiff::summary(changes),
            "Список 5 «Модем» станет «Модем 2»:\n"
            "  добавятся макросы 10\n"
            "  изменятся макросы 2, 3\n"
            "  удалятся макросы 4, 6\n"
            "Без изменений останутся списков: 1");
}

TEST(MacroListDiff, SaysWhenNothingWouldChangeAndCutsALongSummary) {
  MacroStore store;
  // A default list compared with itself changes nothing, which gives the single-line summary.
  EXPECT_EQ(MacroListDiff::summary({MacroListDiff::compare(store, 1, MacroListText::take(store, 1))}),
            "Импорт ничего не изменит.");

  std::vector<MacroListDiff::ListChange> changes;
  for (int n = 1; n <= 4; ++n) {
    MacroListText::List list = MacroListText::take(store, n);
    list.name = "renamed";
    changes.push_back(MacroListDiff::compare(store, n, list));
  }
  // The limit of 2 shows lists 1 and 2 in full and counts the other two in the last line.
  EXPECT_EQ(MacroListDiff::summary(changes, 2),
            "Список 1 «List 1» станет «renamed»:\n"
            "  макросы останутся прежними\n"
            "Список 2 «List 2» станет «renamed»:\n"
            "  макросы останутся прежними\n"
            "…и ещё списков с изменениями: 2");
}

}  // namespace
