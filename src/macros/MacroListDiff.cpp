/*
 * Compares imported lists with the store's lists and turns the result into the confirmation text.
 * compare fetches each stored slot through MacroListText::takeMacro. It files each differing slot
 * as added, removed or changed, depending on which side is empty. summary takes the ListChanges of
 * one import and writes a translated paragraph for each list that changes, up to shownLists. It
 * then adds how many more lists change and how many stay the same.
 */
#include "macros/MacroListDiff.h"

#include "core/Translate.h"
#include "macros/MacroStore.h"
#include "records/Cp1251Utf8.h"

namespace {

std::string slots(const std::vector<int>& list) {
  std::string out;
  // Joins slot numbers with commas, e.g. {3, 7, 12} gives "3, 7, 12".
  for (const int k : list) out += (out.empty() ? "" : ", ") + std::to_string(k);
  return out;
}

std::string quoted(const std::string& cp1251) {
  return "«" + Cp1251Utf8::toUtf8(cp1251) + "»";
}

}  // namespace

MacroListDiff::ListChange MacroListDiff::compare(const MacroStore& store, int target,
                                                 const MacroListText::List& incoming) {
  ListChange change;
  change.target = target;
  change.oldName = store.GetListName(target);
  change.newName = incoming.name;
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    const MacroListText::Macro now = MacroListText::takeMacro(store, target, k);
    const MacroListText::Macro& next = incoming.macros[k - 1];
    // Macro equality covers name, command and all description lines, so two empty slots, or two
    // identical ones, are never reported.
    if (now == next) continue;
    if (now.empty())
      change.added.push_back(k);
    else if (next.empty())
      change.removed.push_back(k);
    else
      change.changed.push_back(k);
  }
  return change;
}

std::string MacroListDiff::summary(const std::vector<ListChange>& changes, size_t shownLists) {
  std::string out;
  size_t changing = 0;
  for (const ListChange& change : changes) {
    if (change.none()) continue;
    // Counting goes on past shownLists so the tail line can name the rest, e.g. 13 changing lists
    // with shownLists 10 give 10 paragraphs and a count of 3.
    if (++changing > shownLists) continue;
    const std::string target = std::to_string(change.target);
    out += change.renamed()
               ? fillIn(translateText("MacroListDiff", "Список %1 %2 станет %3:"),
                        {target, quoted(change.oldName), quoted(change.newName)})
               : fillIn(translateText("MacroListDiff", "Список %1 %2:"), {target, quoted(change.oldName)});
    out += "\n";
    if (!change.added.empty())
      out += fillIn(translateText("MacroListDiff", "  добавятся макросы %1"), {slots(change.added)}) + "\n";
    if (!change.changed.empty())
      out += fillIn(translateText("MacroListDiff", "  изменятся макросы %1"), {slots(change.changed)}) + "\n";
    if (!change.removed.empty())
      out += fillIn(translateText("MacroListDiff", "  удалятся макросы %1"), {slots(change.removed)}) + "\n";
    // A list that is only renamed has no slot changes, so this line says its macros stay, so its
    // paragraph is not just a heading.
    if (change.added.empty() && change.changed.empty() && change.removed.empty())
      out += translateText("MacroListDiff", "  макросы останутся прежними") + "\n";
  }
  if (changing > shownLists)
    out += fillIn(translateText("MacroListDiff", "…и ещё списков с изменениями: %1"),
                  {std::to_string(changing - shownLists)}) +
           "\n";
  // With no list changing, out is still empty here, and this single message replaces the whole
  // summary.
  if (changing == 0) return translateText("MacroListDiff", "Импорт ничего не изменит.");
  // Lists compared minus those changing, e.g. 5 compared with 2 changing leaves 3 unchanged.
  const size_t same = changes.size() - changing;
  if (same > 0)
    out += fillIn(translateText("MacroListDiff", "Без изменений останутся списков: %1"),
                  {std::to_string(same)}) +
           "\n";
  // Each line was added with its own newline; only the last is dropped.
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}
