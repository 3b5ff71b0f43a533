// Macro lists as text: the file the writer makes, the round trip of every
// kind of text through it, what the reader tolerates, and every kind of
// malformed file refused with its line number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macros/MacroListText.h"
#include "macros/MacroStore.h"
#include "records/Cp1251Utf8.h"

namespace {

// Windows-1251 of a UTF-8 literal.
std::string cp(const std::string& utf8) {
  return Cp1251Utf8::fromUtf8(utf8).bytes;
}

// Compares list n of a with list m of b field by field, so a list read back under another number
// can still be checked. Each failure names the list, slot and help line.
void expectSameList(const MacroStore& a, int n, const MacroStore& b, int m) {
  EXPECT_EQ(a.GetListName(n), b.GetListName(m)) << n;
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    EXPECT_EQ(a.GetCmdName(n, k), b.GetCmdName(m, k)) << n << "/" << k;
    EXPECT_EQ(a.GetCmdData(n, k), b.GetCmdData(m, k)) << n << "/" << k;
    for (int j = 1; j <= MacroStore::kHelpLines; ++j)
      EXPECT_EQ(a.GetCmdHelp(n, k, j), b.GetCmdHelp(m, k, j)) << n << "/" << k << "/" << j;
  }
}

TEST(MacroListText, WritesOneLineAMacroAndLeavesEmptyOnesOut) {
  MacroStore store;
  store.PutListName(3, cp("Модем"));
  store.PutCmdName(3, 1, cp("Проверка"));
  store.PutCmdData(3, 1, "AT");
  store.PutCmdHelp(3, 1, 1, cp("Отвечает OK"));
  store.PutCmdHelp(3, 1, 3, cp("третья строка"));
  store.PutCmdData(3, 5, "ATZ");
  // A raw tab would split the fields, so the writer must escape it.
  store.PutCmdName(3, 7, "tab\there");
  // The backslash must come out doubled, CR as \r and the control byte as a hex escape. The
  // trailing space becomes \x20 so it survives the round trip.
  store.PutCmdData(3, 7, "C:\\dir\r\x01 ");
  const std::vector<int> lists{3, 4};
  // Only non-empty slots and non-empty help lines are written, all in UTF-8. Slot 5's empty name
  // leaves two adjacent tabs, a blank line separates the lists, and the default list 4 gets only
  // its header.
  EXPECT_EQ(MacroListText::write(store, lists),
            "#!quorvane macros 1\n"
            "# [list N: имя списка]; макрос: номер<TAB>имя<TAB>команда; строка описания: >номер<TAB>текст\n"
            "[list 3: Модем]\n"
            "1\tПроверка\tAT\n"
            ">1\tОтвечает OK\n"
            ">3\tтретья строка\n"
            "5\t\tATZ\n"
            "7\ttab\\there\tC:\\\\dir\\r\\x01\\x20\n"
            "\n"
            "[list 4: List 4]\n");
}

TEST(MacroListText, EveryTextComesBackAsItWas) {
  MacroStore store;
  std::string everyByte;
  // Every byte value from 1 to 255; byte 0 is left out.
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  // A list name holding the header's own delimiters, a tab, a backslash and a trailing space.
  store.PutListName(7, "]tab\there\\ [x]: ");
  store.PutListName(8, "");
  // Each kind of text at its full capacity: 51, 251 and 151 bytes.
  store.PutCmdName(7, 1, std::string(51, 'N'));
  store.PutCmdData(7, 1, std::string(251, 'C'));
  store.PutCmdHelp(7, 1, 12, std::string(151, 'H'));
  // Only the first 251 of those bytes fit a command slot.
  store.PutCmdData(7, 2, everyByte.substr(0, 251));
  // Backslash sequences already in a text must be escaped again rather than read back as escapes.
  store.PutCmdName(7, 3, "\\x41 \\n literally");
  store.PutCmdData(7, 3, "line\r\nnext\ttab\x1B[0m  ");
  store.PutCmdHelp(7, 48, 6, "  spaces around  ");
  store.PutCmdName(8, 48, cp("Имя с «кавычками» и № \x98"));
  const std::vector<int> lists{7, 8};
  const MacroListText::Parsed parsed = MacroListText::parse(MacroListText::write(store, lists));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.lists.size(), 2u);
  // The list numbers follow the order of the vector given to write.
  EXPECT_EQ(parsed.lists[0].number, 7);
  EXPECT_EQ(parsed.lists[1].number, 8);

  MacroStore other;
  // put takes the target number on its own, so list 7 can be read back into list 20.
  MacroListText::put(other, 20, parsed.lists[0]);
  MacroListText::put(other, 8, parsed.lists[1]);
  expectSameList(store, 7, other, 20);
  expectSameList(store, 8, other, 8);
}

TEST(MacroListText, AllHundredListsComeBack) {
  MacroStore store;
  // Every ninth list from 1 to 100 gets one macro, in slot n % 48 + 1. For example, list 100 gets
  // slot 100 % 48 + 1 = 5.
  for (int n = 1; n <= MacroStore::kLists; n += 9) store.PutCmdName(n, n % 48 + 1, "m" + std::to_string(n));
  std::vector<int> all;
  for (int n = 1; n <= MacroStore::kLists; ++n) all.push_back(n);
  const MacroListText::Parsed parsed = MacroListText::parse(MacroListText::write(store, all));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.lists.size(), 100u);
  MacroStore other;
  // The store gives list 2 no macro, so this name must vanish: put replaces the whole list.
  other.PutCmdName(2, 2, "gone after the import");
  for (const MacroListText::List& list : parsed.lists) MacroListText::put(other, list.number, list);
  for (int n = 1; n <= MacroStore::kLists; ++n) expectSameList(store, n, other, n);
}

TEST(MacroListText, ReadsWhatHandsAndOtherEditorsMake) {
  // The input has a UTF-8 byte order mark, CRLF line ends, a blank line and a comment. It also has
  // no space after the colon.
  const MacroListText::Parsed parsed = MacroListText::parse(
      "\xEF\xBB\xBF#!quorvane macros 1\r\n"
      "\r\n"
      "# comment\r\n"
      "[list 12:Сеть]\r\n"
      "2\tping\tping\\x20\\x5c\r\n"
      ">2\tвторая\tс табуляцией\r\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.lists.size(), 1u);
  const MacroListText::List& list = parsed.lists[0];
  EXPECT_EQ(list.number, 12);
  EXPECT_EQ(list.name, cp("Сеть"));
  // The escapes \x20 and \x5c become a space and a backslash.
  EXPECT_EQ(list.macros[1].command, "ping \\");
  // Only the first tab separates a help line's number from its text; a later tab stays in the
  // text.
  EXPECT_EQ(list.macros[1].help[1], cp("вторая\tс табуляцией"));
  // Slot 1 is not given, so it stays empty.
  EXPECT_TRUE(list.macros[0].empty());
}

TEST(MacroListText, RefusesAMalformedFileNamingTheLine) {
  const std::string head = "#!quorvane macros 1\n";
  const std::string list = head + "[list 1: A]\n";
  const struct {
    const char* name;
    std::string text;
    std::string error;
  } cases[] = {
      {"an empty file", "", "Строка 1: файл пуст"},
      {"no header", "[list 1: A]\n", "Строка 1: нет заголовка"},
      {"another version", "#!quorvane macros 2\n", "Строка 1: версия формата «2» не поддерживается"},
      {"no list at all", head + "# nothing\n", "Строка 2: в файле нет ни одного списка"},
      {"a macro before any list", head + "1\ta\tb\n", "Строка 2: макрос до первого списка"},
      {"a list number of 0", head + "[list 0: A]\n", "Строка 2: номер списка должен быть от 1 до 100"},
      {"a list number of 101", head + "[list 101: A]\n", "Строка 2: номер списка"},
      {"a list header without a colon", head + "[list 5]\n", "Строка 2: ожидается «[list N: имя]»"},
      {"a list header not closed", head + "[list 5: A\n", "Строка 2: ожидается «[list N: имя]»"},
      {"a list given twice", list + "[list 1: B]\n", "Строка 3: список 1 уже был выше"},
      {"slot 0", list + "0\ta\tb\n", "Строка 3: номер макроса должен быть от 1 до 48"},
      {"slot 49", list + "49\ta\tb\n", "Строка 3: номер макроса"},
      {"a signed slot", list + "5x\ta\tb\n", "Строка 3: номер макроса"},
      {"a slot given twice", list + "4\ta\tb\n4\tc\td\n", "Строка 4: макрос 4 уже был в этом списке"},
      {"two fields only", list + "4\ta\n", "Строка 3: ожидается «номер<TAB>имя<TAB>команда»"},
      {"a raw tab in a command", list + "4\ta\tb\tc\n", "Строка 3: ожидается «номер<TAB>имя<TAB>команда»"},
      {"a name of 52", list + "4\t" + std::string(52, 'n') + "\tb\n",
       "Строка 3: длина поля «имя макроса» 52, а можно не больше 51"},
      {"a command of 252", list + "4\ta\t" + std::string(252, 'c') + "\n",
       "Строка 3: длина поля «команда» 252, а можно не больше 251"},
      {"a description of 152", list + "4\ta\tb\n>1\t" + std::string(152, 'd') + "\n",
       "Строка 4: длина поля «строка описания» 152"},
      {"a list name of 152", head + "[list 1: " + std::string(152, 'l') + "]\n",
       "Строка 2: длина поля «имя списка» 152"},
      {"a description without a macro", list + ">1\tx\n", "Строка 3: строка описания без макроса"},
      {"description line 13", list + "4\ta\tb\n>13\tx\n",
       "Строка 4: номер строки описания должен быть от 1 до 12"},
      {"a description line twice", list + "4\ta\tb\n>2\tx\n>2\ty\n", "Строка 5: строка описания 2 уже была"},
      {"a description without a tab", list + "4\ta\tb\n>2 x\n", "Строка 4: ожидается «>номер<TAB>текст»"},
      {"an unknown escape", list + "4\ta\\q\tb\n", "Строка 3: неизвестная последовательность «\\q»"},
      {"a short hex escape", list + "4\ta\tb\\x4\n", "Строка 3: неизвестная последовательность «\\x4»"},
      {"a backslash at the end", list + "4\ta\tb\\\n", "Строка 3: неизвестная последовательность «\\»"},
      {"a character outside Windows-1251", list + "4\t☺\tb\n",
       "Строка 3: знак «☺» (U+263A) нельзя сохранить в кодировке Windows-1251"},
      {"Windows-1251 bytes instead of UTF-8", list + "4\t\xCF\xF0\tb\n",
       "Строка 3: текст не в кодировке UTF-8"},
      {"a line of nothing known", list + "hello\n", "Строка 3: непонятная строка"},
  };
  for (const auto& c : cases) {
    const MacroListText::Parsed parsed = MacroListText::parse(c.text);
    EXPECT_FALSE(parsed.ok()) << c.name;
    // Only the start of each message is compared, so some cases give just the line number and the
    // first words.
    EXPECT_EQ(parsed.error.substr(0, c.error.size()), c.error) << c.name << ": " << parsed.error;
    // A refused file yields no lists at all, not even those read before the error.
    EXPECT_TRUE(parsed.lists.empty()) << c.name;
  }
}

}  // namespace
