#pragma once
// TerminalSettings: the main window's settings as the program uses them,
// one member per field of the 796-byte record "ConfigTerminal". The record's
// coding (offsets, ranges, load and save) is app/ConfigTerminal's; the
// struct lies down here so that each subsystem can offer the settings rows
// of its own controls (ui/SettingRows) without reaching up to app/.

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/StoredColour.h"

namespace ConfigTerminal {

// An item index the record stores for a list with nothing selected.
inline constexpr int kNoItem = 255;
// The characters of the port name the record holds.
inline constexpr std::size_t kPortNameLength = 5;

// The fields of the record as the program uses them.
struct TerminalSettings {
  std::string portName;  // Windows-1251, at most 5 characters
  int baudItem = 0;      // 0..254, kNoItem for none
  int bitsItem = 0;
  int stopItem = 0;
  bool autoConnect = false;
  std::int32_t rxIdleTimeoutMs = 0;
  std::string filter;
  std::int32_t logFontSize = 0;
  StoredColour background;
  StoredColour text;
  bool visTime = false;
  int outputMode = 0;  // 1 ASCII, 2 HEX; anything else selects nothing
  int sendMode = 0;    // 1 manual, 2 on selection, 3 after answer, 4 periodic
  std::int32_t periodMs = 0;
  bool sendAsReconn = false;
  std::string consoleLine;
  std::string tail;
  bool namesShown = false;  // the macro buttons show names (else commands)
  std::int32_t currentList = 0;

  bool operator==(const TerminalSettings&) const = default;
};

}  // namespace ConfigTerminal
