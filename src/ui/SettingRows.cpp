/*
 * Builds rows from a pointer to one record field and a control. The apply closure copies the field
 * into the control, and the collect closure copies the control back into the field. Each closure
 * holds the control pointer, so the control must outlive its row.
 */
#include "ui/SettingRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/Cp1251.h"

namespace settingrows {

SettingRow listItem(int S::*member, QComboBox* list) {
  return {[=](const StoredSettings& s) {
            const int item = s.record.*member;
            // With three items in the list, a stored 5 becomes -1, which selects nothing.
            list->setCurrentIndex(item < list->count() ? item : -1);
          },
          [=](StoredSettings& s) {
            s.record.*member = list->currentIndex() >= 0 ? list->currentIndex() : ConfigTerminal::kNoItem;
          }};
}

SettingRow checkBox(bool S::*member, QCheckBox* box) {
  return {[=](const StoredSettings& s) { box->setChecked(s.record.*member); },
          [=](StoredSettings& s) { s.record.*member = box->isChecked(); }};
}

SettingRow lineText(std::string S::*member, QLineEdit* edit) {
  return {[=](const StoredSettings& s) { edit->setText(Cp1251::toUnicode(s.record.*member)); },
          [=](StoredSettings& s) { s.record.*member = Cp1251::fromUnicode(edit->text()); }};
}

SettingRow modeButtons(int S::*member, std::vector<QRadioButton*> buttons) {
  return {[=](const StoredSettings& s) {
            const int mode = s.record.*member;
            // Buttons count from 1, so a stored 2 checks buttons[1]; a stored 0, or a number above
            // the button count, leaves every button as it was.
            if (mode >= 1 && mode <= static_cast<int>(buttons.size())) buttons[mode - 1]->setChecked(true);
          },
          [=](StoredSettings& s) {
            for (std::size_t i = 0; i < buttons.size(); ++i) {
              if (!buttons[i]->isChecked()) continue;
              s.record.*member = static_cast<int>(i) + 1;
              return;
            }
          }};
}

}  // namespace settingrows
