// The macro store in memory: where each field lies in its record, how texts
// are cut to their slots, and what clearing and resetting leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "macros/MacroStore.h"
#include "support/CmdConfigImage.h"

namespace {

using namespace cmdconfig;

// The whole store as the file would hold it, so offsets can be checked against the hand-built
// layout.
std::string storedImage(const MacroStore& store) {
  return storeImage(store);
}

// One field of the layout: how the store writes it and where the hand-built
// layout says it lies.
struct FieldCase {
  const char* name;
  // Each put and get wraps one Put or Get method at a fixed list, slot and help line.
  std::function<void(MacroStore&, std::string_view)> put;
  std::function<std::string_view(const MacroStore&)> get;
  // The place of the field's length byte in the whole image.
  size_t offset;
  // The most text bytes the slot holds; the length byte comes in front of them.
  size_t capacity;
};

class FieldLayout : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldLayout, LiesAtItsOffsetAndKeepsItsCapacity) {
  const FieldCase& c = GetParam();
  MacroStore store;
  const std::string before = storedImage(store);
  c.put(store, "AT+X");
  const std::string after = storedImage(store);
  // "\x04" and "AT+X" are split because a single hex escape would also take the following A as one
  // more hex digit.
  EXPECT_EQ(after.substr(c.offset, 5), std::string("\x04"
                                                   "AT+X"));
  // Nothing outside the slot moved.
  EXPECT_EQ(after.substr(0, c.offset), before.substr(0, c.offset));
  EXPECT_EQ(after.substr(c.offset + 5), before.substr(c.offset + 5));

  const std::string longText(300, 'z');
  // 300 bytes exceed every capacity, so each field is cut; a name, for example, keeps 51 of them.
  c.put(store, longText);
  EXPECT_EQ(c.get(store), std::string(c.capacity, 'z'));
  // The length byte records the cut length, not the 300 given.
  EXPECT_EQ(size_t(static_cast<unsigned char>(storedImage(store)[c.offset])), c.capacity);
  EXPECT_EQ(storedImage(store)[c.offset + 1 + c.capacity], before[c.offset + 1 + c.capacity])
      << "the byte after the slot is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    MacroList, FieldLayout,
    ::testing::Values(
        FieldCase{"ListNameOfList1", [](MacroStore& s, std::string_view t) { s.PutListName(1, t); },
                  [](const MacroStore& s) { return s.GetListName(1); }, listNameAt(1), 151},
        FieldCase{"ListNameOfList100", [](MacroStore& s, std::string_view t) { s.PutListName(100, t); },
                  [](const MacroStore& s) { return s.GetListName(100); }, listNameAt(100), 151},
        FieldCase{"Command1", [](MacroStore& s, std::string_view t) { s.PutCmdData(3, 1, t); },
                  [](const MacroStore& s) { return s.GetCmdData(3, 1); }, commandAt(3, 1), 251},
        FieldCase{"Command48", [](MacroStore& s, std::string_view t) { s.PutCmdData(3, 48, t); },
                  [](const MacroStore& s) { return s.GetCmdData(3, 48); }, commandAt(3, 48), 251},
        FieldCase{"Name1", [](MacroStore& s, std::string_view t) { s.PutCmdName(99, 1, t); },
                  [](const MacroStore& s) { return s.GetCmdName(99, 1); }, nameAt(99, 1), 51},
        FieldCase{"Name48", [](MacroStore& s, std::string_view t) { s.PutCmdName(99, 48, t); },
                  [](const MacroStore& s) { return s.GetCmdName(99, 48); }, nameAt(99, 48), 51},
        FieldCase{"HelpLine1Of1", [](MacroStore& s, std::string_view t) { s.PutCmdHelp(2, 1, 1, t); },
                  [](const MacroStore& s) { return s.GetCmdHelp(2, 1, 1); }, helpAt(2, 1, 1), 151},
        FieldCase{"HelpLine12Of1", [](MacroStore& s, std::string_view t) { s.PutCmdHelp(2, 1, 12, t); },
                  [](const MacroStore& s) { return s.GetCmdHelp(2, 1, 12); }, helpAt(2, 1, 12), 151},
        FieldCase{"HelpLine1Of2", [](MacroStore& s, std::string_view t) { s.PutCmdHelp(2, 2, 1, t); },
                  [](const MacroStore& s) { return s.GetCmdHelp(2, 2, 1); }, helpAt(2, 2, 1), 151},
        FieldCase{"HelpLine12Of48", [](MacroStore& s, std::string_view t) { s.PutCmdHelp(100, 48, 12, t); },
                  [](const MacroStore& s) { return s.GetCmdHelp(100, 48, 12); }, helpAt(100, 48, 12), 151}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MacroStoreTest, ANewStoreIsTheDefaultFileByteForByte) {
  MacroStore store;
  // 100 records of 102,580 bytes each. A record holds a 152-byte list name and 48 macros of 52 +
  // 252 + 12 × 152 bytes, ending at 102,296. Reserved bytes and the magic follow.
  EXPECT_EQ(storedImage(store).size(), 10'258'000u);
  EXPECT_TRUE(storedImage(store) == soundFile())
      << "names List n, empty texts, zero reserved bytes, magic 12345";
  EXPECT_EQ(store.GetListName(7), "List 7");
}

TEST(MacroStoreTest, ClearingAListEmptiesItsTextsAndKeepsMagicAndReservedBytes) {
  MacroStore store;
  store.PutListName(5, "Modem");
  store.PutCmdData(5, 48, "ATZ");
  store.PutCmdName(5, 1, "reset");
  store.PutCmdHelp(5, 48, 12, "last line");
  // Offset 102300 lies past the last text, which ends at 102296.
  store.record(5)[102300] = 0x5A;  // reserved
  store.PutCmdName(6, 1, "neighbour");

  store.ClrListCmd(5);
  EXPECT_EQ(store.GetListName(5), "");
  EXPECT_EQ(store.GetCmdData(5, 48), "");
  EXPECT_EQ(store.GetCmdName(5, 1), "");
  EXPECT_EQ(store.GetCmdHelp(5, 48, 12), "");
  EXPECT_TRUE(store.hasMagic(5));
  // The reserved byte set before clearing is still there.
  EXPECT_EQ(store.record(5)[102300], 0x5A);
  EXPECT_EQ(store.GetCmdName(6, 1), "neighbour") << "only list 5 is cleared";
}

TEST(MacroStoreTest, ResetRenamesEveryListAndLeavesTheBytesBehindTheLengthBytes) {
  MacroStore store;
  store.PutCmdData(40, 2, "ABC");
  // Offset 102500 holds part of the magic, so record 40 no longer has it.
  store.record(40)[102500] = 0;  // magic gone
  // Reset writes the default name and the magic into every list.
  store.ResetMacroStore();
  EXPECT_EQ(store.GetCmdData(40, 2), "");
  EXPECT_TRUE(store.hasMagic(40));
  EXPECT_EQ(store.GetListName(40), "List 40");
  // The three command bytes remain behind; only the length byte went back to zero.
  EXPECT_EQ(storedImage(store).substr(commandAt(40, 2) + 1, 3), "ABC") << "only the length byte is reset";
}

TEST(MacroStoreTest, OnlyThePagesThatHoldSomethingAreHeldAndSaved) {
  MacroStore store;
  // The pages a fresh store holds for its names and magic numbers.
  const size_t fresh = store.pagesHeld();
  EXPECT_LE(fresh, 2u * MacroStore::kLists) << "a name and a magic number per list";

  // A file with a description deep in list 70 and a reserved byte of list
  // 99 on pages the store never wrote.
  std::string file = soundFile();
  putText(file, helpAt(70, 30, 5), "abc");
  file[recordStart(99) + 102300] = 0x5A;
  for (int n = 1; n <= MacroStore::kLists; ++n)
    store.loadRecord(n, {reinterpret_cast<const unsigned char*>(file.data()) + recordStart(n), kRecord});
  // The image matches the file, including the byte that no text covers.
  EXPECT_TRUE(storedImage(store) == file);
  EXPECT_EQ(store.GetCmdHelp(70, 30, 5), "abc");
  // At most two pages are added, one for the description and one for the reserved byte.
  EXPECT_LE(store.pagesHeld(), fresh + 2);

  // Both edits must appear in the image exactly as the same putText edits appear in the file.
  store.ClrListCmd(70);
  store.PutCmdName(3, 17, "new");
  // Clearing sets the length bytes only.
  putText(file, listNameAt(70), "");
  putText(file, helpAt(70, 30, 5), "");
  putText(file, nameAt(3, 17), "new");
  EXPECT_TRUE(storedImage(store) == file);
}

TEST(MacroStoreTest, CurrentListOutsideItsRangeFallsBackToOne) {
  MacroStore store;
  // The values 0, 101 and -3 lie outside 1 to 100 and give 1; values inside the range are kept.
  for (const auto& [given, kept] : {std::pair{1, 1}, {100, 100}, {57, 57}, {0, 1}, {101, 1}, {-3, 1}}) {
    store.SetCurrentList(given);
    EXPECT_EQ(store.GetCurrentList(), kept) << given;
  }
}

}  // namespace
