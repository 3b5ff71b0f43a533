/*
 * Drives the full macro editor window for one slot: it fills the name, command and description
 * fields when the window opens, then writes each change straight through. Name and command changes
 * go to the store for the current list and m_slot. Description changes go only to the panel's help
 * labels. An event filter installed on every field handles Enter and Backspace to move the focus
 * through the fixed field order that field() defines.
 */
#include "macros/FullEditorController.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "macros/MacroStore.h"
#include "platform/Cp1251.h"
#include "ui/MacroPanel.h"
#include "ui/TFormEditHelpCmd.h"
#include "ui/TypedLengthLimit.h"

namespace {
// The positions run 0..kFieldCount-1: the name at 0, the command at 1, and description line j at
// j+1.
constexpr int kFieldCount = 2 + TFormEditHelpCmd::kDescriptionLines;
}

FullEditorController::FullEditorController(TFormEditHelpCmd& window, MacroControls& controls,
                                           MacroStore& store)
    : m_window(window), m_controls(controls), m_store(store) {
  connect(window.CmdName, &QLineEdit::textChanged, this, &FullEditorController::CmdNameChange);
  connect(window.CmdData, &QLineEdit::textChanged, this, &FullEditorController::CmdDataChange);
  for (int j = 1; j <= TFormEditHelpCmd::kDescriptionLines; ++j)
    connect(window.Edits[j - 1], &QLineEdit::textChanged, this, [this, j] { EditChange(j); });
  for (int position = 0; position < kFieldCount; ++position) field(position)->installEventFilter(this);
}

QLineEdit* FullEditorController::field(int position) const {
  if (position == 0) return m_window.CmdName;
  if (position == 1) return m_window.CmdData;
  return m_window.Edits[position - 2];
}

int FullEditorController::positionOf(const QObject* watched) const {
  for (int position = 0; position < kFieldCount; ++position)
    if (field(position) == watched) return position;
  // -1 means the watched object is none of the fields.
  return -1;
}

void FullEditorController::FormActivate(int slot) {
  m_slot = slot;
  const int n = m_store.GetCurrentList();
  // Filling the fields runs their change handlers, which store the same
  // texts again: harmless, and the lines are rewritten with what they show.
  setTextWhole(m_window.CmdName, Cp1251::toUnicode(m_store.GetCmdName(n, slot)));
  setTextWhole(m_window.CmdData, Cp1251::toUnicode(m_store.GetCmdData(n, slot)));
  // The descriptions are taken from the panel's help labels, not from the store.
  for (int j = 1; j <= TFormEditHelpCmd::kDescriptionLines; ++j)
    setTextWhole(m_window.Edits[j - 1], m_controls.HelpLabels[j - 1]->text());
  m_window.CmdName->setFocus();
}

void FullEditorController::CmdNameChange() {
  m_store.PutCmdName(m_store.GetCurrentList(), m_slot, Cp1251::fromUnicode(m_window.CmdName->text()));
}

void FullEditorController::CmdDataChange() {
  m_store.PutCmdData(m_store.GetCurrentList(), m_slot, Cp1251::fromUnicode(m_window.CmdData->text()));
}

void FullEditorController::EditChange(int j) {
  m_controls.HelpLabels[j - 1]->setText(m_window.Edits[j - 1]->text());
}

bool FullEditorController::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled; every other event goes to the base filter.
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const int position = positionOf(watched);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter is consumed: it never reaches the dialog's default button.
    if (position == kFieldCount - 1)
      m_window.close();
    else
      field(position + 1)->setFocus();
    return true;
  }
  // At position 0 there is no field above; the key still passes on to the empty field, where it
  // deletes nothing.
  if (key == Qt::Key_Backspace && position > 0 && field(position)->text().isEmpty())
    field(position - 1)->setFocus();
  return QObject::eventFilter(watched, event);
}
