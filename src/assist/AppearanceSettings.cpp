/*
 * Builds two settings rows, each a load and a store function: one moves the record's background
 * and text through the controller, the other its log font size. The controller is captured by
 * reference, so it must outlive the rows.
 */
#include "assist/AppearanceSettings.h"

#include "assist/AppearanceController.h"

AppearanceSettingRows appearanceSettingRows(AppearanceController& appearance) {
  return {{[&appearance](const StoredSettings& s) {
             appearance.applyColours({s.record.background, s.record.text});
           },
           [&appearance](StoredSettings& s) {
             s.record.background = appearance.colours().background;
             s.record.text = appearance.colours().text;
           }},
          {[&appearance](const StoredSettings& s) { appearance.setLogFontSize(s.record.logFontSize); },
           [&appearance](StoredSettings& s) { s.record.logFontSize = appearance.LogFontSize(); }}};
}
