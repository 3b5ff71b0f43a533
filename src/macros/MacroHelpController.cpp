#include "macros/MacroHelpController.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "macros/MacroStore.h"
#include "platform/Cp1251.h"
#include "ui/MacroPanel.h"

namespace {
// Slot 1..48 of `watched` in `controls`, 0 when it is none of them.
template <typename Controls>
int slotOf(const Controls& controls, const QObject* watched) {
  const auto it = std::find(controls.begin(), controls.end(), watched);
  return it == controls.end() ? 0 : static_cast<int>(it - controls.begin()) + 1;
}
}  // namespace

MacroHelpController::MacroHelpController(MacroControls& controls, const MacroStore& store)
    : m_controls(controls), m_store(store) {}

void MacroHelpController::wireMacroControls() {
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    for (QWidget* control : {static_cast<QWidget*>(m_controls.MacroButtons[k - 1]),
                             static_cast<QWidget*>(m_controls.MacroEdits[k - 1])}) {
      // Pointer moves without a pressed mouse button arrive only with tracking on.
      control->setMouseTracking(true);
      // A move a button ignores would reach the panel, which blanks the lines.
      control->setAttribute(Qt::WA_NoMousePropagation);
      control->installEventFilter(this);
    }
  }
  // The panel's own background blanks the lines; the other controls' hover
  // help comes with the housekeeping tick.
  m_controls.MainPanel->setMouseTracking(true);
  m_controls.MainPanel->installEventFilter(this);
}

bool MacroHelpController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (const int k = slotOf(m_controls.MacroButtons, watched)) ButtonCmdHelp(k);
    if (const int k = slotOf(m_controls.MacroEdits, watched)) EditCmdHelp(k);
    if (watched == m_controls.MainPanel) ClearHelp();
  } else if (event->type() == QEvent::FocusIn) {
    if (const int k = slotOf(m_controls.MacroEdits, watched)) ShowHelpAsFocus(k);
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
  for (QLabel* line : m_controls.HelpLabels) line->clear();
}

void MacroHelpController::showLines(const QStringList& lines) {
  for (int j = 0; j < lines.size() && j < MacroControls::kHelpLineCount; ++j)
    m_controls.HelpLabels[static_cast<size_t>(j)]->setText(lines[j]);
}

void MacroHelpController::showDescription(int k) {
  const int n = m_store.GetCurrentList();
  for (int j = 1; j <= MacroStore::kHelpLines; ++j)
    m_controls.HelpLabels[j - 1]->setText(Cp1251::toUnicode(m_store.GetCmdHelp(n, k, j)));
}
