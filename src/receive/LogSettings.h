#pragma once
// LogSettings: the settings rows of the log's controls: the separation time
// (shown in TimeOutAns), the filter and its colour, the time of day in the
// entries and the output mode. app/SettingsController puts each at its
// place among the other subsystems' rows: the output mode after the send
// mode, the filter's colour near the end.

#include "ui/SettingRows.h"

class LogView;
class ReceiveController;
struct LogControls;
struct OutputModeBox;

struct LogSettingRows {
  // Also shows the time in TimeOutAns, yellow when above 0.
  SettingRow separationTime;
  SettingRow filter;
  SettingRow timeShown;
  // Selecting HEX empties the console's tail (through outputModeChanged).
  SettingRow outputMode;
  // Only shows: the filter field's colour follows its text.
  SettingRow filterColour;
  // "Quorvane.ini" only: stamps since the entry before.
  SettingRow stampsSincePrevious;
  // "Quorvane.ini" only: the line's text encoding ([Line] encoding).
  SettingRow lineEncoding;
};

LogSettingRows logSettingRows(const LogControls& bar, const OutputModeBox& output, ReceiveController& receive,
                              LogView& log);
