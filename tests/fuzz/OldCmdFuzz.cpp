// The history file loader at start-up, over any bytes, then what the
// console does with the history: lists it, records a line, saves it. What
// must hold: a file of the full size loads and saves back byte for byte; a
// shorter one is an error that leaves the file alone; entries stay within
// their capacity; a recorded line comes first and is not listed twice.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "doubles/FakeFileStore.h"
#include "fuzz/FuzzTarget.h"
#include "sending/CommandHistory.h"
#include "sending/HistoryFile.h"

namespace {

// A file image of the given entries, made the way the program makes one.
std::string historyOf(const std::vector<std::string>& lines) {
  CommandHistory history;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) history.AddOldCmd(*it);
  return std::string(history.records());
}

}  // namespace

std::vector<std::string> fuzzSeeds() {
  std::string overlong = historyOf({"AT", "AT+GMR"});
  overlong[256] = '\xFF';  // entry 2 claims the whole record
  std::string gap = historyOf({"first", "second", "third"});
  gap[256] = '\0';  // entry 2 empty between two in use
  std::string twice = historyOf({"AT", "ATI"});
  twice.replace(256, 3,
                std::string("\x02"
                            "AT",
                            3));  // the same line twice
  return {
      std::string(CommandHistory::kFileSize, '\0'),
      historyOf({"AT", "AT+GMR", "$0D$0A", std::string(254, 'x')}),
      overlong,
      gap,
      twice,
      historyOf({"short file"}).substr(0, 1000),
      historyOf({"records after the fiftieth"}) + std::string(512, 'z'),
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string original(reinterpret_cast<const char*>(data), size);
  FakeFileStore files;
  files.files[HistoryFile::kFileName] = original;

  CommandHistory history;
  const FileResult loaded = HistoryFile::loadOrCreate(files, history);
  const bool whole = size >= size_t(CommandHistory::kFileSize);
  fuzzCheck(loaded.ok == whole, "only a file of the full size loads");
  if (!loaded.ok) {
    fuzzCheck(files.files[HistoryFile::kFileName] == original, "a short file is left alone");
    fuzzCheck(history.entries().empty(), "a short file changes nothing in memory");
    return 0;
  }

  for (const std::string& entry : history.entries())
    fuzzCheck(!entry.empty() && entry.size() <= size_t(CommandHistory::kCapacity), "entry within capacity");
  fuzzCheck(HistoryFile::saveIfExists(files, history).ok, "save in memory");
  fuzzCheck(files.files[HistoryFile::kFileName] == original.substr(0, CommandHistory::kFileSize),
            "a loaded file saves back byte for byte");

  // The line a user sends next: the first entry's text, so it is often one
  // the history already holds.
  const std::string line = history.entry(1).empty() ? std::string("AT") : history.entry(1) + "!";
  const std::vector<std::string> before = history.entries();
  if (history.AddOldCmd(line)) {
    const std::vector<std::string> entries = history.entries();
    fuzzCheck(!entries.empty() && entries.front() == line, "a recorded line comes first");
    // A file written by hand may hold a line twice; the program never adds a second.
    if (std::count(before.begin(), before.end(), line) <= 1)
      fuzzCheck(std::count(entries.begin(), entries.end(), line) == 1, "a recorded line is listed once");
  }
  return 0;
}
