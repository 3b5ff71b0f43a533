#pragma once
// AppearanceSettings: the settings rows of the window's look: the colours
// of the six text areas and the log's font size, both through the
// appearance controller, their one owner.

#include "ui/SettingRows.h"

class AppearanceController;

struct AppearanceSettingRows {
  SettingRow colours;
  SettingRow logFontSize;
};

AppearanceSettingRows appearanceSettingRows(AppearanceController& appearance);
