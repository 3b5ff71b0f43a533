// Macro lists as text over any bytes. What must hold: a file is either
// taken or refused with a message naming its line, never both; a taken one
// names each list once, within 1..100; its lists, put into a store and
// written again, read back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "macros/MacroListText.h"
#include "macros/MacroStore.h"

std::vector<std::string> fuzzSeeds() {
  MacroStore store;
  store.PutListName(3, "\xCC\xEE\xE4\xE5\xEC");  // "Модем" in Windows-1251
  store.PutCmdName(3, 1, "check");
  store.PutCmdData(3, 1, "AT\r\n\t\\ ");
  store.PutCmdHelp(3, 1, 2, "second line");
  store.PutCmdData(3, 48, "ATZ");
  const std::vector<int> one{3};
  const std::vector<int> two{3, 100};
  return {
      MacroListText::write(store, one),
      MacroListText::write(store, two),
      "\xEF\xBB\xBF#!quorvane macros 1\r\n# c\r\n[list 7:x]\r\n5\ta\\x41\tb\r\n>12\tz\r\n",
      "#!quorvane macros 1\n[list 1: A]\n49\ta\tb\n",
      "#!quorvane macros 2\n",
      "",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const MacroListText::Parsed parsed = MacroListText::parse(bytes);
  if (!parsed.ok()) {
    fuzzCheck(parsed.lists.empty(), "a refused file gives no lists");
    fuzzCheck(parsed.error.rfind("Строка ", 0) == 0, "a refusal names its line");
    return 0;
  }
  fuzzCheck(!parsed.lists.empty(), "a taken file has a list");
  std::vector<bool> seen(MacroStore::kLists + 1);
  std::vector<int> numbers;
  static MacroStore store;
  for (const MacroListText::List& list : parsed.lists) {
    fuzzCheck(list.number >= 1 && list.number <= MacroStore::kLists, "a list number within 1..100");
    fuzzCheck(!seen[list.number], "each list once");
    seen[list.number] = true;
    numbers.push_back(list.number);
    MacroListText::put(store, list.number, list);
  }
  const MacroListText::Parsed again = MacroListText::parse(MacroListText::write(store, numbers));
  fuzzCheck(again.ok() && again.lists.size() == parsed.lists.size(), "what is written reads as sound");
  for (size_t i = 0; i < parsed.lists.size(); ++i) {
    fuzzCheck(again.lists[i].number == parsed.lists[i].number, "the lists in their order");
    fuzzCheck(again.lists[i].name == parsed.lists[i].name, "a list name comes back");
    fuzzCheck(again.lists[i].macros == parsed.lists[i].macros, "every macro comes back");
  }
  return 0;
}
