/*
 * Drives the macro panel: the slot buttons and fields that show the store's current list, by name
 * or by command as the radio buttons choose. They also page and choose among the lists and send a
 * macro's command. ReadListCmd fills every control from the store. WriteListCmd writes the fields
 * back to names or commands and runs before a page turn while the editor is on. The current list
 * number lives in the store; paging and the chooser set it and then call ReadListCmd.
 * setCommandFileLoaded swaps the list controls for a label showing a path.
 */
#include "macros/MacroPanelController.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "macros/MacroStore.h"
#include "platform/Cp1251.h"
#include "sending/ConsoleController.h"
#include "sending/SendModeController.h"
#include "transmit/TransmitController.h"
#include "ui/MacroPanel.h"
#include "ui/TypedLengthLimit.h"

namespace {

// Typed-length limits for the fields in the name view and the command view.
constexpr int kNameLength = 50;
constexpr int kCommandLength = 250;

void setBold(QWidget* widget, bool bold) {
  QFont font = widget->font();
  font.setBold(bold);
  widget->setFont(font);
}

// A button caption shows '&' as it is instead of taking it as a shortcut.
QString caption(const QString& text) {
  QString shown = text;
  // e.g. "R&D" becomes "R&&D", which the button shows as "R&D" with no underlined shortcut.
  return shown.replace('&', "&&");
}

}  // namespace

MacroPanelController::MacroPanelController(MacroControls& controls, MacroStore& store,
                                           TransmitController& transmit, ConsoleController& console,
                                           const SendModeController& sendModes)
    : m_controls(controls), m_store(store), m_transmit(transmit), m_console(console), m_sendModes(sendModes) {
  MacroControls& f = m_controls;
  connect(f.ListInc, &QPushButton::clicked, this, &MacroPanelController::ListIncClick);
  connect(f.ListDec, &QPushButton::clicked, this, &MacroPanelController::ListDecClick);
  connect(f.DelList, &QPushButton::clicked, this, &MacroPanelController::DelListClick);
  // Also when a program step checks the button, as the settings do.
  connect(f.RBName, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RBNameClick();
  });
  connect(f.RbData, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RbDataClick();
  });
  // A choice by mouse or arrow keys; refilling the items emits nothing here.
  connect(f.CBLists, &QComboBox::activated, this, &MacroPanelController::CBListsClick);
  // Text typed into the chooser's field never picks a list: the combo box
  // would complete it to a matching name and, when editing ends (Enter or
  // the focus leaving), choose the item of that name.
  f.CBLists->setCompleter(nullptr);
  disconnect(f.CBLists->lineEdit(), &QLineEdit::editingFinished, f.CBLists, nullptr);
  // An editable chooser takes double clicks in its text field.
  f.CBLists->installEventFilter(this);
  if (f.CBLists->lineEdit()) f.CBLists->lineEdit()->installEventFilter(this);
  f.STListName->installEventFilter(this);
}

bool MacroPanelController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == m_controls.STListName) {
      STListNameDblClick();
      return true;
    }
    // The double click is consumed on the combo box and on its text field alike.
    if (watched == m_controls.CBLists || watched == m_controls.CBLists->lineEdit()) {
      CBListsDblClick();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void MacroPanelController::ReadListCmd(int n) {
  MacroControls& f = m_controls;
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    QPushButton* button = f.MacroButtons[k - 1];
    QLineEdit* edit = f.MacroEdits[k - 1];
    const QString name = Cp1251::toUnicode(m_store.GetCmdName(n, k));
    const QString command = Cp1251::toUnicode(m_store.GetCmdData(n, k));
    const auto show = [&](bool bold, const QString& text, const QString& tip) {
      setBold(button, bold);
      setBold(edit, bold);
      button->setText(caption(text));
      // The same text again must not look like an edit to the editor.
      if (edit->text() != text) setTextWhole(edit, text);
      button->setToolTip(tip);
      edit->setToolTip(tip);
    };
    // The name view shows bold names with the command as tooltip; the command view shows plain
    // commands with the name as tooltip.
    if (f.RBName->isChecked()) show(true, name, command);
    if (f.RbData->isChecked()) show(false, command, name);
  }

  // Reading a list writes to the store: an empty list name becomes "[n]", e.g. "[7]" for list 7.
  if (m_store.GetListName(n).empty())
    m_store.PutListName(n, std::string("[").append(std::to_string(n)).append("]"));
  const QString listName = Cp1251::toUnicode(m_store.GetListName(n));
  f.STListName->setText(listName);
  setTextWhole(f.ListNameEDT, listName);

  QStringList names;
  names.reserve(MacroStore::kLists);
  for (int list = 1; list <= MacroStore::kLists; ++list)
    names << Cp1251::toUnicode(m_store.GetListName(list));
  // Rebuilding all items picks up renamed lists; setCurrentIndex is zero-based, so list n is item
  // n - 1.
  f.CBLists->clear();
  f.CBLists->addItems(names);
  f.CBLists->setCurrentIndex(n - 1);
}

void MacroPanelController::WriteListCmd() {
  MacroControls& f = m_controls;
  const int n = m_store.GetCurrentList();
  // Writes into whatever list is current, so the paging handlers call this before they change the
  // current list.
  m_store.PutListName(n, Cp1251::fromUnicode(f.ListNameEDT->text()));
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    const std::string text = Cp1251::fromUnicode(f.MacroEdits[k - 1]->text());
    if (f.RBName->isChecked()) m_store.PutCmdName(n, k, text);
    if (f.RbData->isChecked()) m_store.PutCmdData(n, k, text);
  }
}

void MacroPanelController::ButtonCmdClick(int k) {
  const std::string command(m_store.GetCmdData(m_store.GetCurrentList(), k));
  // The send mode decides between putting the command on the line and placing it in the console's
  // input line for the user.
  if (m_sendModes.sendsOnSelect()) {
    // Stored in Windows-1251; on the line in its encoding.
    m_transmit.SendPortData(linetext::fromCp1251(command, m_transmit.lineEncoding()));
    m_console.focusSendButton();
  } else {
    m_console.putLine(Cp1251::toUnicode(command));
    m_console.focusLine();
  }
}

void MacroPanelController::applyPagingRule() {
  const int n = m_store.GetCurrentList();
  // Disables paging past the first or the last list.
  m_controls.ListDec->setEnabled(n != 1);
  m_controls.ListInc->setEnabled(n != MacroStore::kLists);
}

void MacroPanelController::ListIncClick() {
  // Moving up always leaves a list below. At the last list the early return still writes the edits
  // back.
  m_controls.ListDec->setEnabled(true);
  if (m_editorOn) WriteListCmd();
  const int n = m_store.GetCurrentList();
  if (n >= MacroStore::kLists) return;
  m_store.SetCurrentList(n + 1);
  ReadListCmd(n + 1);
  if (n + 1 == MacroStore::kLists) m_controls.ListInc->setEnabled(false);
}

void MacroPanelController::ListDecClick() {
  m_controls.ListInc->setEnabled(true);
  if (m_editorOn) WriteListCmd();
  const int n = m_store.GetCurrentList();
  if (n <= 1) return;
  m_store.SetCurrentList(n - 1);
  ReadListCmd(n - 1);
  if (n - 1 == 1) m_controls.ListDec->setEnabled(false);
}

void MacroPanelController::DelListClick() {
  // ReadListCmd afterwards shows the cleared list, naming it "[n]" if its name is now empty.
  m_store.ClrListCmd(m_store.GetCurrentList());
  ReadListCmd(m_store.GetCurrentList());
}

void MacroPanelController::setEditLimit(int length) {
  for (QLineEdit* edit : m_controls.MacroEdits) limitTypedLength(edit, length);
}

void MacroPanelController::RBNameClick() {
  setEditLimit(kNameLength);
  ReadListCmd(m_store.GetCurrentList());
}

void MacroPanelController::RbDataClick() {
  setEditLimit(kCommandLength);
  ReadListCmd(m_store.GetCurrentList());
}

void MacroPanelController::CBListsClick(int index) {
  // Guards against index -1, which the chooser gives with no item, and anything past the last
  // list.
  if (index < 0 || index >= MacroStore::kLists) return;
  m_store.SetCurrentList(index + 1);
  ReadListCmd(m_store.GetCurrentList());
  applyPagingRule();
}

void MacroPanelController::CBListsDblClick() {
  m_controls.CBLists->hide();
  m_controls.STListName->setText(Cp1251::toUnicode(m_store.GetListName(m_store.GetCurrentList())));
  m_controls.STListName->show();
}

void MacroPanelController::STListNameDblClick() {
  // While a command file is loaded, the label shows its path and cannot be swapped for the
  // chooser.
  if (m_commandFileLoaded) return;
  m_controls.CBLists->show();
  m_controls.STListName->hide();
}

void MacroPanelController::setCommandFileLoaded(bool loaded, const QString& path) {
  m_commandFileLoaded = loaded;
  MacroControls& f = m_controls;
  if (loaded) {
    f.CBLists->hide();
    // The label's tooltip is saved so that unloading can restore it.
    m_nameHint = f.STListName->toolTip();
    f.STListName->setToolTip({});
    f.ListInc->hide();
    f.ListDec->hide();
    f.STListName->show();
    f.EditAllCmd->hide();
    f.RBName->hide();
    f.RbData->hide();
    f.STListName->setText(path);
    return;
  }
  // The label is refilled with the list name because it showed the path.
  f.STListName->setText(Cp1251::toUnicode(m_store.GetListName(m_store.GetCurrentList())));
  f.STListName->setToolTip(m_nameHint);
  f.ListInc->show();
  f.ListDec->show();
  f.STListName->hide();
  f.EditAllCmd->show();
  f.CBLists->show();
  f.RBName->show();
  f.RbData->show();
}

void MacroPanelController::wireMacroButtons() {
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    // k is captured by value, so each button sends its own slot.
    connect(m_controls.MacroButtons[k - 1], &QPushButton::clicked, this, [this, k] { ButtonCmdClick(k); });
  }
}
