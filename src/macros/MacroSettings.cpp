/*
 * Builds the macro panel's two setting rows, each a loader and a saver of StoredSettings: the
 * display mode, then the current list.
 */
#include "macros/MacroSettings.h"

#include <QRadioButton>

#include "macros/MacroStore.h"
#include "ui/MacroPanel.h"

MacroSettingRows macroSettingRows(const MacroControls& macros, MacroStore& store) {
  QRadioButton* names = macros.RBName;
  QRadioButton* commands = macros.RbData;
  // Only RBName's state is stored, so RbData counts as on exactly when RBName is off.
  return {{[=](const StoredSettings& s) { (s.record.namesShown ? names : commands)->setChecked(true); },
           [=](StoredSettings& s) { s.record.namesShown = names->isChecked(); }},
          {[&store](const StoredSettings& s) { store.SetCurrentList(s.record.currentList); },
           [&store](StoredSettings& s) { s.record.currentList = store.GetCurrentList(); }}};
}
