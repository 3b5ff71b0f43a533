/*
 * Builds the settings rows of the send controls, pairing each stored setting with the widget that
 * shows it. The period row is built by hand because its field holds the number as text.
 */
#include "sending/SendSettings.h"

#include <QLineEdit>
#include <QString>

#include "ui/ConsoleRow.h"
#include "ui/LogPanel.h"

namespace {

constexpr int kPeriodWhenEmptyMs = 1000;

SettingRow periodRow(QLineEdit* field) {
  // The first function writes the stored period into the field. The second reads the field back
  // into the settings.
  return {[field](const StoredSettings& s) { field->setText(QString::number(s.record.periodMs)); },
          [field](StoredSettings& s) {
            // The field takes digits only; an empty one is the usual second.
            bool isNumber = false;
            // toInt reports failure on empty text and on text that does not fit an int, so both
            // store 1000 ms.
            const int period = field->text().toInt(&isNumber);
            s.record.periodMs = isNumber ? period : kPeriodWhenEmptyMs;
          }};
}

}  // namespace

SendSettingRows sendSettingRows(const SendModeBox& modes, const ConsoleRow& console) {
  using S = ConfigTerminal::TerminalSettings;
  return {
      settingrows::modeButtons(&S::sendMode, {modes.RBManual, modes.RBSel, modes.RBAfterAns, modes.RBPeriod}),
      periodRow(modes.PeriodTX), settingrows::checkBox(&S::sendAsReconn, modes.SendAsReconn),
      settingrows::lineText(&S::consoleLine, console.MainStrCmd),
      settingrows::lineText(&S::tail, console.AddStrCmd)};
}
