#pragma once
// JournalSettings: the settings row of the journal, "Quorvane.ini" only
// (section [Journal]: enabled, folder, limitMiB). An empty folder is the
// default one. app/SettingsController puts it among the other rows.

#include "ui/SettingRows.h"

class JournalController;

SettingRow journalSettingRow(JournalController& journal);
