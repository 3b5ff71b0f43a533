#include "macros/MacroHelpController.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "macros/MacroStore.h"
#include "platform/Cp1251.h"
#include "ui/TForm1.h"

namespace {
// Slot 1..48 of `watched` in `controls`, 0 when it is none of them.
template <typename Controls>
int slotOf(const Controls& controls, const QObject* watched) {
  const auto it = std::find(controls.begin(), controls.end(), watched);
  return it == controls.end() ? 0 : static_cast<int>(it - controls.begin()) + 1;
}
}  // namespace

MacroHelpController::MacroHelpController(TForm1& form, const MacroStore& store)
    : m_form(form), m_store(store) {}

void MacroHelpController::wireMacroControls() {
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    for (QWidget* control : {static_cast<QWidget*>(m_form.MacroButtons[k - 1]),
                             static_cast<QWidget*>(m_form.MacroEdits[k - 1])}) {
      // Pointer moves without a pressed mouse button arrive only with tracking on.
      control->setMouseTracking(true);
      // A move a button ignores would reach the panel, which blanks the lines.
      control->setAttribute(Qt::WA_NoMousePropagation);
      control->installEventFilter(this);
    }
  }
  // The panel's own background blanks the lines; the other controls' hover
  // help comes with the housekeeping tick.
  m_form.MainPanel->setMouseTracking(true);
  m_form.MainPanel->installEventFilter(this);
}

bool MacroHelpController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (const int k = slotOf(m_form.MacroButtons, watched)) ButtonCmdHelp(k);
    if (const int k = slotOf(m_form.MacroEdits, watched)) EditCmdHelp(k);
    if (watched == m_form.MainPanel) ClearHelp();
  } else if (event->type() == QEvent::FocusIn) {
    if (const int k = slotOf(m_form.MacroEdits, watched)) ShowHelpAsFocus(k);
  }
  return QObject::eventFilter(watched, event);
}

void MacroHelpController::ButtonCmdHelp(int k) {
  showDescription(k);
}

void MacroHelpController::EditCmdHelp(int k) {
  showDescription(k);
}

void MacroHelpController::ShowHelpAsFocus(int k) {
  showDescription(k);
}

void MacroHelpController::ClearHelp() {
  for (QLabel* line : m_form.HelpLabels) line->clear();
}

void MacroHelpController::showDescription(int k) {
  const int n = m_store.GetCurrentList();
  for (int j = 1; j <= MacroStore::kHelpLines; ++j)
    m_form.HelpLabels[j - 1]->setText(Cp1251::toUnicode(m_store.GetCmdHelp(n, k, j)));
}
