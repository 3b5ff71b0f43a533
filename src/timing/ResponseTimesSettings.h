#pragma once
// ResponseTimesSettings: the settings row of the answer times, "Quorvane.ini"
// only (section [Responses]: answerWaitMs). app/SettingsController puts it
// among the other rows.

#include "ui/SettingRows.h"

class ResponseTimesController;

SettingRow responseTimesSettingRow(ResponseTimesController& responses);
