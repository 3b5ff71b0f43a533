/*
 * Runs the macro panel's in-place editor and opens the full macro editor for a single slot.
 * EditAllCmdClick switches between enterEditor and leaveEditor, swapping the panel's buttons and
 * header widgets and keeping m_editorTag in step. Every field change is written to the store under
 * the radio buttons' choice of name or command, and the store is saved to file only through
 * SaveCmdConfig. A double click caught by the event filter goes to ShowWindowEdtHelp, which opens
 * the full editor modally and stores its description lines once the editor closes. wireMacroEdits
 * must run before the fields report any changes or double clicks.
 */
#include "macros/MacroEditorController.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "macros/FullEditorController.h"
#include "macros/MacroFile.h"
#include "macros/MacroPanelController.h"
#include "macros/MacroStore.h"
#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "receive/LogFileController.h"
#include "sending/CommandFileController.h"
#include "ui/Colors.h"
#include "ui/MacroPanel.h"
#include "ui/TFormEditHelpCmd.h"
#include "ui/TypedLengthLimit.h"
#include "ui/WidgetColors.h"

MacroEditorController::MacroEditorController(MacroControls& controls, QWidget& window,
                                             const Neighbours& neighbours, MacroStore& store,
                                             MacroPanelController& panel, TFormEditHelpCmd& fullEditor,
                                             FullEditorController& fullEditorController, MacroFile& file,
                                             Notifier& notifier)
    : m_controls(controls),
      m_window(window),
      m_neighbours(neighbours),
      m_store(store),
      m_panel(panel),
      m_fullEditor(fullEditor),
      m_fullEditorController(fullEditorController),
      m_file(file),
      m_notifier(notifier) {
  connect(m_controls.EditAllCmd, &QPushButton::clicked, this, &MacroEditorController::EditAllCmdClick);
  connect(m_controls.SaveF, &QPushButton::clicked, this, &MacroEditorController::SaveFClick);
}

void MacroEditorController::wireMacroEdits() {
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    QLineEdit* edit = m_controls.MacroEdits[k - 1];
    // k is captured by value, so each field reports its own slot number, 1..kSlots.
    connect(edit, &QLineEdit::textChanged, this, [this, k] { SaveEditTextCmd(k); });
    edit->installEventFilter(this);
  }
}

bool MacroEditorController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    const auto& edits = m_controls.MacroEdits;
    const auto it = std::find(edits.begin(), edits.end(), watched);
    if (it != edits.end()) {
      // The field's index plus one is its slot; returning true keeps the double click from
      // reaching the field.
      ShowWindowEdtHelp(static_cast<int>(it - edits.begin()) + 1);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void MacroEditorController::EditAllCmdClick() {
  if (m_editorTag == 0)
    enterEditor();
  else
    leaveEditor();
}

void MacroEditorController::enterEditor() {
  MacroControls& f = m_controls;
  m_editorTag = 1;
  m_panel.setEditorOn(true);
  f.EditAllCmd->setText(QCoreApplication::translate("MacroEditorController", "Выйти из редактора"));
  f.CBLists->hide();
  f.ListNameEDT->show();
  f.DelList->show();
  f.SaveF->show();
  f.StaticText1->show();
  m_neighbours.logFile.setStatusShown(false);
  m_neighbours.commandFiles.setFileButtonShown(false);
  // The list is read into the fields before they are shown.
  m_panel.ReadListCmd(m_store.GetCurrentList());
  for (QPushButton* button : f.MacroButtons) button->hide();
  for (QLineEdit* edit : f.MacroEdits) edit->show();
  setTextWhole(f.ListNameEDT, Cp1251::toUnicode(m_store.GetListName(m_store.GetCurrentList())));
}

void MacroEditorController::leaveEditor() {
  MacroControls& f = m_controls;
  const int n = m_store.GetCurrentList();
  m_editorTag = 0;
  m_panel.setEditorOn(false);
  f.EditAllCmd->setText(QCoreApplication::translate("MacroEditorController", "Редактор"));
  // The list name is stored before the editor field is hidden, and the read-only label is then set
  // from the store.
  m_store.PutListName(n, Cp1251::fromUnicode(f.ListNameEDT->text()));
  f.ListNameEDT->hide();
  f.STListName->setText(Cp1251::toUnicode(m_store.GetListName(n)));
  m_panel.WriteListCmd();
  // The panel is written to the store and list n is then read back before the buttons show again.
  m_panel.ReadListCmd(n);
  for (QPushButton* button : f.MacroButtons) button->show();
  for (QLineEdit* edit : f.MacroEdits) edit->hide();
  // On a failed save the header keeps the editor's arrangement, so
  // "Сохранить" stays at hand for another try.
  if (!SaveCmdConfig()) return;
  m_neighbours.commandFiles.setFileButtonShown(true);
  f.STListName->hide();
  f.CBLists->show();
  f.DelList->hide();
  m_neighbours.logFile.setStatusShown(true);
  f.SaveF->hide();
  f.StaticText1->hide();
}

bool MacroEditorController::SaveCmdConfig() {
  m_panel.WriteListCmd();
  const FileResult saved = m_file.WriteCmdConfig(m_store);
  if (saved.ok) return true;
  // The saver's error text is decoded with the local 8-bit encoding.
  m_notifier.error(&m_window, QString::fromLocal8Bit(saved.error));
  return false;
}

void MacroEditorController::SaveFClick() {
  // The button is disabled while the save runs.
  m_controls.SaveF->setEnabled(false);
  SaveCmdConfig();
  // Enabled again after a failure too: the user frees the disk and retries.
  m_controls.SaveF->setEnabled(true);
}

void MacroEditorController::SaveEditTextCmd(int k) {
  m_editSlot = k;
  const int n = m_store.GetCurrentList();
  const std::string text = Cp1251::fromUnicode(m_controls.MacroEdits[k - 1]->text());
  // The checked radio button decides whether the text is the macro's name or its command; with
  // neither checked nothing is stored.
  if (m_controls.RBName->isChecked()) m_store.PutCmdName(n, k, text);
  if (m_controls.RbData->isChecked()) m_store.PutCmdData(n, k, text);
}

void MacroEditorController::ShowWindowEdtHelp(int k) {
  MacroControls& f = m_controls;
  m_editSlot = k;
  QLineEdit* edit = f.MacroEdits[k - 1];
  setBackgroundColor(edit, colors::green());
  // The panel is written to the store first, because FormActivate reads the name and command from
  // the store.
  m_panel.WriteListCmd();
  m_fullEditorController.FormActivate(m_editSlot);
  // The signal brackets the modal run: showModal returns only when the editor has closed.
  emit fullEditorOpen(true);
  m_notifier.showModal(&m_fullEditor);
  emit fullEditorOpen(false);
  const int n = m_store.GetCurrentList();
  m_panel.ReadListCmd(n);
  // Slot k, not EditSlot: refilling the fields may have moved EditSlot.
  // The description comes from the editor's own lines, which only the user
  // changes; the display lines merely follow them.
  for (int j = 1; j <= MacroStore::kHelpLines; ++j)
    m_store.PutCmdHelp(n, k, j, Cp1251::fromUnicode(m_fullEditor.Edits[j - 1]->text()));
  // The green background marked the slot being edited while the editor was open.
  setBackgroundColor(edit, colors::windowBackground());
}
