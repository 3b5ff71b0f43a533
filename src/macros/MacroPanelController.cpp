#include "macros/MacroPanelController.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "macros/MacroStore.h"
#include "platform/Cp1251.h"
#include "transmit/TransmitController.h"
#include "ui/TForm1.h"
#include "ui/TypedLengthLimit.h"

namespace {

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
  return shown.replace('&', "&&");
}

}  // namespace

MacroPanelController::MacroPanelController(TForm1& form, MacroStore& store, TransmitController& transmit)
    : m_form(form), m_store(store), m_transmit(transmit) {
  TForm1& f = m_form;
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
    if (watched == m_form.STListName) {
      STListNameDblClick();
      return true;
    }
    if (watched == m_form.CBLists || watched == m_form.CBLists->lineEdit()) {
      CBListsDblClick();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void MacroPanelController::ReadListCmd(int n) {
  TForm1& f = m_form;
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
    if (f.RBName->isChecked()) show(true, name, command);
    if (f.RbData->isChecked()) show(false, command, name);
  }

  if (m_store.GetListName(n).empty())
    m_store.PutListName(n, std::string("[").append(std::to_string(n)).append("]"));
  const QString listName = Cp1251::toUnicode(m_store.GetListName(n));
  f.STListName->setText(listName);
  setTextWhole(f.ListNameEDT, listName);

  QStringList names;
  names.reserve(MacroStore::kLists);
  for (int list = 1; list <= MacroStore::kLists; ++list)
    names << Cp1251::toUnicode(m_store.GetListName(list));
  f.CBLists->clear();
  f.CBLists->addItems(names);
  f.CBLists->setCurrentIndex(n - 1);
}

void MacroPanelController::WriteListCmd() {
  TForm1& f = m_form;
  const int n = m_store.GetCurrentList();
  m_store.PutListName(n, Cp1251::fromUnicode(f.ListNameEDT->text()));
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    const std::string text = Cp1251::fromUnicode(f.MacroEdits[k - 1]->text());
    if (f.RBName->isChecked()) m_store.PutCmdName(n, k, text);
    if (f.RbData->isChecked()) m_store.PutCmdData(n, k, text);
  }
}

void MacroPanelController::ButtonCmdClick(int k) {
  TForm1& f = m_form;
  const std::string command(m_store.GetCmdData(m_store.GetCurrentList(), k));
  if (f.RBSel->isChecked()) {
    m_transmit.SendPortData(command);
    f.ButtonSend->setFocus();
  } else {
    f.MainStrCmd->setText(Cp1251::toUnicode(command));
    f.MainStrCmd->setFocus();
  }
}

void MacroPanelController::applyPagingRule() {
  const int n = m_store.GetCurrentList();
  m_form.ListDec->setEnabled(n != 1);
  m_form.ListInc->setEnabled(n != MacroStore::kLists);
}

void MacroPanelController::ListIncClick() {
  m_form.ListDec->setEnabled(true);
  if (m_editorOn) WriteListCmd();
  const int n = m_store.GetCurrentList();
  if (n >= MacroStore::kLists) return;
  m_store.SetCurrentList(n + 1);
  ReadListCmd(n + 1);
  if (n + 1 == MacroStore::kLists) m_form.ListInc->setEnabled(false);
}

void MacroPanelController::ListDecClick() {
  m_form.ListInc->setEnabled(true);
  if (m_editorOn) WriteListCmd();
  const int n = m_store.GetCurrentList();
  if (n <= 1) return;
  m_store.SetCurrentList(n - 1);
  ReadListCmd(n - 1);
  if (n - 1 == 1) m_form.ListDec->setEnabled(false);
}

void MacroPanelController::DelListClick() {
  m_store.ClrListCmd(m_store.GetCurrentList());
  ReadListCmd(m_store.GetCurrentList());
}

void MacroPanelController::setEditLimit(int length) {
  for (QLineEdit* edit : m_form.MacroEdits) limitTypedLength(edit, length);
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
  if (index < 0 || index >= MacroStore::kLists) return;
  m_store.SetCurrentList(index + 1);
  ReadListCmd(m_store.GetCurrentList());
  applyPagingRule();
}

void MacroPanelController::CBListsDblClick() {
  m_form.CBLists->hide();
  m_form.STListName->setText(Cp1251::toUnicode(m_store.GetListName(m_store.GetCurrentList())));
  m_form.STListName->show();
}

void MacroPanelController::STListNameDblClick() {
  if (m_commandFileLoaded) return;
  m_form.CBLists->show();
  m_form.STListName->hide();
}

void MacroPanelController::setCommandFileLoaded(bool loaded) {
  m_commandFileLoaded = loaded;
  if (!loaded) m_form.STListName->setText(Cp1251::toUnicode(m_store.GetListName(m_store.GetCurrentList())));
}

void MacroPanelController::wireMacroButtons() {
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    connect(m_form.MacroButtons[k - 1], &QPushButton::clicked, this, [this, k] { ButtonCmdClick(k); });
  }
}
