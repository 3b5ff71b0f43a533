/*
 * Builds the settings row that loads the answer wait in milliseconds from the ini into the
 * controller and stores it back.
 */
#include "timing/ResponseTimesSettings.h"

#include "timing/ResponseTimesController.h"

SettingRow responseTimesSettingRow(ResponseTimesController& responses) {
  using namespace SettingsIni;
  return {
      [&responses](const StoredSettings& s) { responses.setAnswerWaitMs(s.ini.integer(kResponseWaitMs)); },
      [&responses](StoredSettings& s) { s.ini.set(kResponseWaitMs, responses.answerWaitMs()); }, false};
}
