// The macro file loader at start-up, over any bytes. A 10 MB file is too big
// to mutate whole, so an input is a patch on a sound file: four bytes of
// offset (little-endian, taken modulo the file size), one byte that says
// whether the file ends right after the patch, then the patched bytes. An
// input of fewer than five bytes is the whole file. What must hold: a sound
// file loads without a word and is left as it was; any other file is kept
// aside byte for byte before a fresh one is written; every text the panel
// reads stays within its slot.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "doubles/FakeClock.h"
#include "doubles/FakeFileStore.h"
#include "fuzz/FuzzTarget.h"
#include "macros/MacroFile.h"
#include "macros/MacroStore.h"
#include "platform/DamagedFile.h"
#include "support/CmdConfigImage.h"

namespace {

const std::string& sound() {
  static const std::string file = cmdconfig::soundFile();
  return file;
}

std::string patch(uint32_t offset, bool cutAfter, const std::string& bytes) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[size_t(i)] = static_cast<char>((offset >> (8 * i)) & 0xFF);
  out.push_back(cutAfter ? 1 : 0);
  return out + bytes;
}

std::string fileFrom(const uint8_t* data, size_t size) {
  if (size < 5) return std::string(reinterpret_cast<const char*>(data), size);
  uint32_t offset = 0;
  for (int i = 0; i < 4; ++i) offset |= uint32_t(data[i]) << (8 * i);
  offset %= cmdconfig::kFile + 1;
  const bool cutAfter = data[4] & 1;
  const std::string bytes(reinterpret_cast<const char*>(data) + 5, size - 5);
  std::string file = sound();
  if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size());
  file.replace(offset, bytes.size(), bytes);
  if (cutAfter) file.resize(offset + bytes.size());
  return file;
}

void readEveryText(const MacroStore& store) {
  for (int n = 1; n <= MacroStore::kLists; ++n) {
    fuzzCheck(store.GetListName(n).size() <= 151, "list name within its slot");
    for (int k = 1; k <= MacroStore::kSlots; ++k) {
      fuzzCheck(store.GetCmdName(n, k).size() <= 51, "macro name within its slot");
      fuzzCheck(store.GetCmdData(n, k).size() <= 251, "command within its slot");
      for (int j = 1; j <= MacroStore::kHelpLines; ++j)
        fuzzCheck(store.GetCmdHelp(n, k, j).size() <= 151, "description line within its slot");
    }
  }
}

}  // namespace

std::vector<std::string> fuzzSeeds() {
  using namespace cmdconfig;
  std::string texts(kRecord, '\0');
  putText(texts, listNameAt(1), "Modem");
  putText(texts, commandAt(1, 48), "AT+CSQ");
  putText(texts, nameAt(1, 1), "first");
  putText(texts, helpAt(1, 48, 12), "line 12 of macro 48");
  putInt32(texts, kMagicAt, 12345);
  std::string overlong(kRecord, '\0');
  overlong[listNameAt(1)] = '\xFF';
  overlong[commandAt(1, 1)] = '\xFF';
  overlong[nameAt(1, 48)] = '\xFF';
  overlong[helpAt(1, 48, 12)] = '\xFF';
  putInt32(overlong, kMagicAt, 12345);
  std::string noMagic(8, '\0');
  putInt32(noMagic, 0, 54321);
  return {
      "",                                                           // an empty file
      std::string(4, 'x'),                                          // a tiny one
      patch(0, false, texts),                                       // list 1 with texts
      patch(uint32_t(recordStart(100)), false, overlong),           // length bytes past the slots
      patch(uint32_t(recordStart(50) + kMagicAt), false, noMagic),  // a record without the magic
      patch(uint32_t(recordStart(100) + 17), true, "cut"),          // the last record cut short
      patch(uint32_t(kFile), false, "extra records are never read"),
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FakeFileStore files;
  FakeClock clock;
  clock.time = LocalTime{2024, 3, 5, 14, 3, 7, 125, 2};
  const std::string original = fileFrom(data, size);
  files.files[MacroFile::kFileName] = original;

  MacroStore store;
  int warnings = 0;
  const FileResult loaded = MacroFile::LoadCmdConfig(files, clock, store, [&] { ++warnings; });
  fuzzCheck(loaded.ok, "a file in memory always loads or is rewritten");
  fuzzCheck(warnings <= 1, "one warning at most");
  readEveryText(store);

  const std::string& onDisk = files.files[MacroFile::kFileName];
  if (warnings == 0) {
    fuzzCheck(onDisk == original, "a sound file is left as it was");
    fuzzCheck(cmdconfig::storeImage(store) == std::string_view(original).substr(0, MacroStore::kImageSize),
              "a sound file is the store's image");
  } else {
    fuzzCheck(files.files[damagedName(MacroFile::kFileName, clock.time)] == original,
              "a damaged file is kept aside whole");
    fuzzCheck(onDisk == cmdconfig::storeImage(store), "a fresh file is written from the store");
  }
  return 0;
}
