// The settings file over any bytes: read, brought within range, written
// back into the record it came from. What must hold: fewer than 796 bytes
// read as nothing; a record written from its own reading is unchanged; the
// values brought within range stay there and are what the window accepts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ConfigTerminal.h"
#include "fuzz/FuzzTarget.h"
#include "support/ConfigTerminalImage.h"

std::vector<std::string> fuzzSeeds() {
  using namespace configterminal;
  // A sound file with every kind of field in use.
  std::string sound = soundFile();
  putText(sound, 0, "USB0");
  putText(sound, 16, "ERR");
  put32(sound, 276, 0xFF000008);
  put8(sound, 281, 2);
  put8(sound, 282, 4);
  putText(sound, 289, "41 54 ");
  putText(sound, 540, "0D 0A");
  put32(sound, 792, 37);
  std::string com12 = sound;
  putText(com12, 0, "COM12");
  std::string overlong = sound;
  overlong[16] = '\xFF';  // a filter length past its slot
  return {zeros(), sound, com12, overlong, sound.substr(0, 795), sound + "trailing bytes"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<ConfigTerminal::TerminalSettings> read = ConfigTerminal::parseConfigTerminal(bytes);
  fuzzCheck(read.has_value() == (size >= ConfigTerminal::kRecordSize), "only a whole record reads");
  if (!read) return 0;

  ConfigTerminal::Record record{};
  std::copy_n(bytes.begin(), ConfigTerminal::kRecordSize, record.begin());
  ConfigTerminal::encode(*read, record);
  fuzzCheck(ConfigTerminal::decode(record) == *read, "a record written from its reading reads the same");
  ConfigTerminal::encode(ConfigTerminal::decode(record), record);
  fuzzCheck(ConfigTerminal::decode(record) == *read, "writing twice changes nothing");

  const ConfigTerminal::TerminalSettings kept = ConfigTerminal::withinRange(*read);
  fuzzCheck(kept.currentList >= 1 && kept.currentList <= 100, "a macro list the panel has");
  fuzzCheck(kept.logFontSize >= 2 && kept.logFontSize <= 100, "a font size the window takes");
  fuzzCheck(kept.rxIdleTimeoutMs >= 0, "no negative separation time");
  fuzzCheck(kept.periodMs >= 0 && kept.periodMs <= 99999, "a period its field can show");
  fuzzCheck(!(kept.text == kept.background), "text never in the colour of its background");
  fuzzCheck(ConfigTerminal::withinRange(kept) == kept, "values within range stay");
  fuzzCheck(kept.portName.size() <= 5 && kept.filter.size() <= 250 && kept.consoleLine.size() <= 250 &&
                kept.tail.size() <= 250,
            "texts within their slots");
  return 0;
}
