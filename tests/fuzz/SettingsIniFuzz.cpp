// The second settings file over any bytes. What must hold: a file is either
// sound or names its problem, never both; a damaged one gives exactly the
// defaults; a sound one, written back, reads the same (nothing it held is
// lost, the unknown entries included); and every key reads within its rule.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/SettingsIni.h"
#include "app/WindowPlacement.h"
#include "fuzz/FuzzTarget.h"

std::vector<std::string> fuzzSeeds() {
  const std::string sound =
      "[General]\nversion=1\n\n[Port]\nname=/tmp/ttyDemo\n\n"
      "[Window]\nleft=-20\ntop=35\nwidth=959\nheight=788\nmaximized=true\n";
  return {
      sound,
      sound + "[Future]\nquoted=\"  a, b; \\\"c\\\" \\\\ \\t\\x01\"\nutf8=Порт\n",
      "; hand-written\r\ntop = level\r\n[General]\r\nversion = 1\r\n",
      "[General]\nversion=2\n",
      "[Port]\nname=\"open quote\n",
      "",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SettingsIni::Parsed parsed = SettingsIni::parseSettings(bytes);
  if (!parsed.problem.empty()) {
    fuzzCheck(parsed.values == SettingsIni::Values{}, "a damaged file gives the defaults");
    return 0;
  }

  const std::string written = SettingsIni::formatSettings(parsed.values);
  const SettingsIni::Parsed again = SettingsIni::parseSettings(written);
  fuzzCheck(again.problem.empty(), "what is written reads as sound");
  for (const IniText::Entry& e : parsed.values.entries()) {
    // The version is written as this program's own ("01" becomes "1").
    if (e.section == SettingsIni::kFileVersion.section && e.key == SettingsIni::kFileVersion.name) continue;
    const std::string* kept = again.values.raw(e.section, e.key);
    fuzzCheck(kept && *kept == e.value, "every entry comes back as it was");
  }
  fuzzCheck(SettingsIni::formatSettings(again.values) == written, "writing twice changes nothing");

  const SettingsIni::Values& v = parsed.values;
  fuzzCheck(v.integer(SettingsIni::kFileVersion) == SettingsIni::kVersion, "only the version read");
  fuzzCheck(v.text(SettingsIni::kPortName).size() <= SettingsIni::kPortName.longest,
            "a port name within its key");
  if (const auto placed = WindowPlacement::read(v))
    fuzzCheck(placed->normal.width > 0 && placed->normal.height > 0, "a place has a size");
  return 0;
}
