#pragma once
// MacroSettings: the settings rows of the macro panel: whether the buttons
// show names or commands, and the current list. app/SettingsController
// applies the display mode after the output mode and the list last: command
// mode shows list 1 before the stored list becomes the current one.

#include "ui/SettingRows.h"

class MacroStore;
struct MacroControls;

struct MacroSettingRows {
  SettingRow namesShown;
  SettingRow currentList;
};

MacroSettingRows macroSettingRows(const MacroControls& macros, MacroStore& store);
