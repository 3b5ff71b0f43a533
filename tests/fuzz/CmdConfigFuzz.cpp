// The macro file as start-up reads it, over any bytes, record by record.
//
// An input is one record: what the loader does with each record of the
// file (MacroFile::takeRecord). The first byte picks the list (1..100);
// then comes a patch on that list's sound record: three bytes of offset
// (little-endian, taken modulo the record size), one byte that says whether
// the record ends right after the patch, then the patched bytes. What must
// hold: a record is taken exactly when it is whole, and carries the magic
// number exactly when its bytes say 12345 at offset 102,500; a whole record
// is held byte for byte; every text the panel reads stays within its slot.
//
// One input in kWholeFileShare (chosen by a hash of its bytes, so a
// mutation rarely keeps it) is also the record of a whole file: a sound
// 10 MB file with this record in the list's place, the file ending there
// when the record is cut short. MacroFile::LoadCmdConfig reads it. What
// must hold: a sound file loads without a word, is left as it was and is
// the store's image; any other file is kept aside under its damaged name as
// a fresh one of 100 sound records is written. A whole file costs a hundred
// records, so a share of them keeps the fuzzer at thousands of inputs a
// second; one of the seeds is a whole file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "doubles/FakeClock.h"
#include "fuzz/FuzzTarget.h"
#include "macros/MacroFile.h"
#include "macros/MacroStore.h"
#include "platform/DamagedFile.h"
#include "support/CmdConfigImage.h"

namespace {

constexpr uint32_t kWholeFileShare = 64;

const std::string& soundFile() {
  static const std::string file = cmdconfig::soundFile();
  return file;
}

uint32_t littleEndian(const uint8_t* data, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint32_t(data[i]) << (8 * i);
  return value;
}

// FNV-1a: which inputs are whole files as well.
bool isWholeFile(const uint8_t* data, size_t size) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash % kWholeFileShare == 0;
}

// The record of list n with the patch of `data` (offset, cut flag, bytes)
// laid on it, in one buffer for every input.
const std::string& patchedRecord(int n, const uint8_t* data, size_t size) {
  static std::string record;
  record.assign(soundFile(), cmdconfig::recordStart(n), cmdconfig::kRecord);
  if (size < 4) return record;
  const size_t offset = littleEndian(data, 3) % (record.size() + 1);
  const bool cutAfter = data[3] & 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 4, size - 4);
  if (record.size() < offset + bytes.size()) record.resize(offset + bytes.size());
  record.replace(offset, bytes.size(), bytes);
  if (cutAfter) record.resize(offset + bytes.size());
  return record;
}

void readEveryText(const MacroStore& store, int n) {
  fuzzCheck(store.GetListName(n).size() <= 151, "list name within its slot");
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    fuzzCheck(store.GetCmdName(n, k).size() <= 51, "macro name within its slot");
    fuzzCheck(store.GetCmdData(n, k).size() <= 251, "command within its slot");
    for (int j = 1; j <= MacroStore::kHelpLines; ++j)
      fuzzCheck(store.GetCmdHelp(n, k, j).size() <= 151, "description line within its slot");
  }
}

void oneRecord(int n, const std::string& record) {
  // One store for every input: taking a record writes all of it, so what
  // earlier inputs left in other lists never shows in this one.
  static MacroStore store;
  const bool taken = MacroFile::takeRecord(store, n, record);
  if (record.size() != MacroStore::kRecordSize) {
    fuzzCheck(!taken, "a record cut short or too long is not taken");
    return;
  }
  const bool magic =
      std::string_view(record).substr(cmdconfig::kMagicAt, 4) == std::string_view("\x39\x30\0\0", 4);
  fuzzCheck(taken == magic, "a whole record is sound exactly when it carries the magic number");
  const std::span<const unsigned char> held = std::as_const(store).record(n);
  fuzzCheck(std::memcmp(held.data(), record.data(), record.size()) == 0, "a record is held byte for byte");
  readEveryText(store, n);
}

// The whole file for the loader: the sound file with one record in list
// n's place, never laid out in memory (10 MB for every input would leave
// the fuzzer a few runs a second). A read builds each piece as it goes; a
// save is taken in as it comes: its length, whether each record's magic is
// in place, and the name it kept the replaced file under.
class FileWithRecord final : public FileStore {
 public:
  FileWithRecord(int n, std::string_view record) {
    const std::string_view sound = soundFile();
    const size_t start = cmdconfig::recordStart(n);
    m_parts[0] = sound.substr(0, start);
    m_parts[1] = record;
    // A record cut short ends the file.
    if (record.size() >= cmdconfig::kRecord) m_parts[2] = sound.substr(start + cmdconfig::kRecord);
  }

  struct Save {
    std::string keptSuffix;
    size_t size = 0;
    bool everyMagic = true;  // every record written carries 12345
  };
  std::vector<Save> saves;

  size_t size() const { return m_parts[0].size() + m_parts[1].size() + m_parts[2].size(); }
  // Bytes [from, from + out.size()) of the file, within its size.
  void bytes(size_t from, std::span<char> out) const {
    size_t partStart = 0;
    for (std::string_view part : m_parts) {
      const size_t lo = std::max(from, partStart);
      const size_t hi = std::min(from + out.size(), partStart + part.size());
      if (lo < hi) std::memcpy(out.data() + (lo - from), part.data() + (lo - partStart), hi - lo);
      partStart += part.size();
    }
  }

  bool exists(const std::string&) override { return true; }
  FileRead readPieces(const std::string&, size_t pieceSize, size_t atMost,
                      const std::function<bool(std::string_view)>& take) override {
    static std::string buffer;
    const size_t end = std::min(atMost, size());
    for (size_t at = 0; at < end; at += pieceSize) {
      buffer.resize(std::min(pieceSize, end - at));
      bytes(at, buffer);
      if (!take(buffer)) break;
    }
    return {};
  }
  CreatedFile createForAppending(const std::string&) override { return {}; }
  FileResult makeFolder(const std::string&) override { return {}; }
  FolderListing listFolder(const std::string&) override { return {}; }
  FileResult remove(const std::string&) override { return {}; }

 protected:
  FileResult replace(const std::string&, std::span<const std::string_view> pieces,
                     const std::string& keptSuffix) override {
    Save save{keptSuffix};
    for (std::string_view piece : pieces) {
      const size_t from = save.size;
      const size_t to = from + piece.size();
      // The bytes of the magic numbers that fall into this piece.
      for (size_t record = from / cmdconfig::kRecord; record * cmdconfig::kRecord < to; ++record) {
        for (size_t i = 0; i < 4; ++i) {
          const size_t at = record * cmdconfig::kRecord + cmdconfig::kMagicAt + i;
          if (at >= from && at < to) save.everyMagic &= piece[at - from] == "\x39\x30\0\0"[i];
        }
      }
      save.size = to;
    }
    saves.push_back(save);
    return {};
  }

 private:
  std::string_view m_parts[3];
};

// Whether the store's image is the file's first 100 records.
bool imageIsFile(const MacroStore& store, const FileWithRecord& file) {
  static std::string expected;
  size_t at = 0;
  for (std::string_view piece : store.imagePieces()) {
    expected.resize(piece.size());
    file.bytes(at, expected);
    if (piece != expected) return false;
    at += piece.size();
  }
  return true;
}

void wholeFile(int n, const std::string& record) {
  FileWithRecord file(n, record);
  FakeClock clock;
  clock.time = LocalTime{2024, 3, 5, 14, 3, 7, 125, 2};
  // One store for every whole file too: a load writes every record it
  // reads, and what is checked of a damaged file does not depend on the
  // records after the damage.
  static MacroStore store;
  MacroFile macroFile(file, clock);
  int warnings = 0;
  const FileResult loaded = macroFile.LoadCmdConfig(store, [&] { ++warnings; });
  fuzzCheck(loaded.ok, "a file in memory always loads or is rewritten");
  fuzzCheck(warnings <= 1, "one warning at most");

  if (warnings == 0) {
    fuzzCheck(file.size() >= MacroStore::kImageSize, "a sound file holds 100 records");
    fuzzCheck(file.saves.empty(), "a sound file is left as it was");
    fuzzCheck(imageIsFile(store, file), "a sound file is the store's image");
  } else {
    fuzzCheck(file.saves.size() == 1, "a damaged file is written once");
    fuzzCheck(file.saves[0].keptSuffix == damagedSuffix(clock.time), "a damaged file is kept aside");
    fuzzCheck(file.saves[0].size == MacroStore::kImageSize, "a fresh file holds 100 records");
    fuzzCheck(file.saves[0].everyMagic, "every record of a fresh file carries the magic number");
  }
}

// An input: the list's byte, then the patch.
std::string input(uint8_t list, size_t offset, bool cutAfter, std::string_view bytes) {
  std::string out(1, static_cast<char>(list));
  for (int i = 0; i < 3; ++i) out.push_back(static_cast<char>((offset >> (8 * i)) & 0xFF));
  out.push_back(cutAfter ? 1 : 0);
  return out.append(bytes);
}

// A short string as the file holds it.
std::string shortString(size_t length, char fill) {
  return static_cast<char>(length) + std::string(length, fill);
}

}  // namespace

std::vector<std::string> fuzzSeeds() {
  using namespace cmdconfig;
  const auto at = [](size_t fileOffset) { return fileOffset - recordStart(1); };
  std::string noMagic(4, '\0');
  putInt32(noMagic, 0, 54321);
  // A record without the magic number in list 50, with a tail that makes it
  // one of the inputs that are whole files as well.
  std::string wholeFileSeed;
  for (unsigned tail = 0;
       !isWholeFile(reinterpret_cast<const uint8_t*>(wholeFileSeed.data()), wholeFileSeed.size()); ++tail)
    wholeFileSeed = input(49, kMagicAt, false, noMagic + char(tail & 0xFF) + char(tail >> 8));
  return {
      input(0, at(listNameAt(1)), false, shortString(5, 'L')),         // a list name
      input(47, at(commandAt(1, 48)), false, shortString(6, 'C')),     // the last command
      input(99, at(helpAt(1, 48, 12)), false, shortString(151, 'h')),  // the last description line
      input(7, at(nameAt(1, 48)), false, "\xFF"),                      // a length past its slot
      input(7, at(helpAt(1, 48, 12)), false, "\xFF"),                  // ... into the reserved bytes
      input(30, kMagicAt, false, noMagic),                             // no magic number
      input(7, 17, true, "cut"),                                       // a record cut short
      input(7, kRecord, false, "one more"),                            // a record too long
      wholeFileSeed,
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int n = 1 + data[0] % MacroStore::kLists;
  const std::string& record = patchedRecord(n, data + 1, size - 1);
  oneRecord(n, record);
  if (isWholeFile(data, size)) wholeFile(n, record);
  return 0;
}
