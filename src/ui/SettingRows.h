#pragma once
// SettingRows: what one setting of the two settings files does, as a row.
// Start-up applies its stored value to a control, shut-down reads the
// control back into the stored settings (nothing for a row that only shows
// something). Each subsystem offers the rows of its own controls (serial/
// PortSettings, receive/LogSettings, sending/SendSettings, macros/
// MacroSettings, assist/AppearanceSettings); app/SettingsController puts
// them in the order their handlers need and walks them for load and save.
// The row kinds below bind the usual controls to one field of the record;
// a row a control's handler must see is written by its owner.

#include <functional>
#include <string>
#include <vector>

#include "records/SettingsIniKeys.h"
#include "records/TerminalSettings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// Both files' settings, as the rows see them.
struct StoredSettings {
  ConfigTerminal::TerminalSettings record;
  SettingsIni::Values ini;
};

struct SettingRow {
  std::function<void(const StoredSettings&)> apply;
  std::function<void(StoredSettings&)> collect;
  bool needsRecord = true;  // applied only when the record file was read
};

namespace settingrows {

using S = ConfigTerminal::TerminalSettings;

// An index beyond the list selects nothing; nothing selected is stored as
// kNoItem.
SettingRow listItem(int S::*member, QComboBox* list);
SettingRow checkBox(bool S::*member, QCheckBox* box);
// The field's text in the record's encoding (Windows-1251).
SettingRow lineText(std::string S::*member, QLineEdit* edit);
// A stored number selects its button (1 first), whose handler runs as it
// becomes selected; any other number changes nothing. With no button
// selected the stored number stays.
SettingRow modeButtons(int S::*member, std::vector<QRadioButton*> buttons);

}  // namespace settingrows
