#pragma once
// SendSettings: the settings rows of the send controls: the send mode, the
// period, SendAsReconn, the console line and its tail.
// app/SettingsController applies the mode before the output mode and the
// rest after it: selecting HEX empties the tail, and the stored tail is put
// back after that.

#include "ui/SettingRows.h"

struct ConsoleRow;
struct SendModeBox;

struct SendSettingRows {
  // The periodic mode starts the period timer as it becomes selected.
  SettingRow sendMode;
  SettingRow period;
  SettingRow sendOnReconnect;
  SettingRow consoleLine;
  SettingRow tail;
};

SendSettingRows sendSettingRows(const SendModeBox& modes, const ConsoleRow& console);
