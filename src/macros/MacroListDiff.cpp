#include "macros/MacroListDiff.h"

#include "macros/MacroStore.h"
#include "records/Cp1251Utf8.h"

namespace {

std::string slots(const std::vector<int>& list) {
  std::string out;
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
    if (++changing > shownLists) continue;
    out += "Список " + std::to_string(change.target) + " " + quoted(change.oldName);
    if (change.renamed()) out += " станет " + quoted(change.newName);
    out += ":\n";
    if (!change.added.empty()) out += "  добавятся макросы " + slots(change.added) + "\n";
    if (!change.changed.empty()) out += "  изменятся макросы " + slots(change.changed) + "\n";
    if (!change.removed.empty()) out += "  удалятся макросы " + slots(change.removed) + "\n";
    if (change.added.empty() && change.changed.empty() && change.removed.empty())
      out += "  макросы останутся прежними\n";
  }
  if (changing > shownLists)
    out += "…и ещё списков с изменениями: " + std::to_string(changing - shownLists) + "\n";
  if (changing == 0) return "Импорт ничего не изменит.";
  const size_t same = changes.size() - changing;
  if (same > 0) out += "Без изменений останутся списков: " + std::to_string(same) + "\n";
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}
