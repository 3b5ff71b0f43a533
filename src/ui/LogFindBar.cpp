/*
 * Builds the find bar's row, a stretching field then note, previous, next and close, and turns
 * typing, clicks and Enter or Escape in the field into the bar's three signals. The bar itself
 * searches nothing; the not-found look changes only through showFound().
 */
#include "ui/LogFindBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ui/Colors.h"
#include "ui/WidgetColors.h"

namespace {

// The field's colour while its text is nowhere in the log.
const QColor kNotFound(255, 200, 200);

// Flat until hovered; TabFocus keeps a click from taking focus out of the field while Tab still
// reaches it.
QToolButton* barButton(QWidget* parent, const QString& text, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

LogFindBar::LogFindBar(QWidget* parent) : QFrame(parent) {
  setObjectName("LogFindBar");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  // An explicit palette stops the bar inheriting the colours of the widget it sits over.
  setPalette(QApplication::palette());
  m_field = new QLineEdit(this);
  m_field->setObjectName("FindField");
  m_field->setPlaceholderText(QCoreApplication::translate("LogFindBar", "Найти"));
  m_field->setClearButtonEnabled(true);
  m_field->setToolTip(QCoreApplication::translate(
      "LogFindBar",
      "Поиск в окне лога (Ctrl+F): текст без учёта регистра, в режиме HEX — байты "
      "(«0a ff» ищется как «0A FF»). Enter — следующее совпадение, Shift+Enter — "
      "предыдущее, Esc — закрыть."));
  // The filter sees Enter and Escape before the line edit handles them.
  m_field->installEventFilter(this);
  m_note = new QLabel(this);
  m_note->setObjectName("FindNote");
  m_previous = barButton(this, QStringLiteral("▲"),
                         QCoreApplication::translate("LogFindBar", "Предыдущее совпадение (Shift+Enter)"));
  m_previous->setObjectName("FindPrevious");
  m_next = barButton(this, QStringLiteral("▼"),
                     QCoreApplication::translate("LogFindBar", "Следующее совпадение (Enter)"));
  m_next->setObjectName("FindNext");
  m_close =
      barButton(this, QStringLiteral("✕"), QCoreApplication::translate("LogFindBar", "Закрыть поиск (Esc)"));
  m_close->setObjectName("FindClose");

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  row->addWidget(m_field, 1);
  row->addWidget(m_note);
  row->addWidget(m_previous);
  row->addWidget(m_next);
  row->addWidget(m_close);

  connect(m_field, &QLineEdit::textChanged, this, &LogFindBar::textChanged);
  // true means backwards: ▲ finds the previous match.
  connect(m_previous, &QToolButton::clicked, this, [this] { emit findNext(true); });
  connect(m_next, &QToolButton::clicked, this, [this] { emit findNext(false); });
  connect(m_close, &QToolButton::clicked, this, &LogFindBar::closed);
}

void LogFindBar::showFound(bool found) {
  // Found clears the note so it takes no room in the row.
  m_note->setText(found ? QString() : QCoreApplication::translate("LogFindBar", "не найдено"));
  setBackgroundColor(m_field, found ? colors::windowBackground() : kNotFound);
}

bool LogFindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_field && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Both the main Return key and the keypad Enter count; Shift makes the search go backwards.
      emit findNext(key->modifiers() & Qt::ShiftModifier);
      // Consumed, so the line edit does not also handle the key.
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      emit closed();
      return true;
    }
  }
  // All other events go on unchanged.
  return QFrame::eventFilter(watched, event);
}
