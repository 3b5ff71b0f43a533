/*
 * Connects the console row's line, tail field, send button, two list drop-downs and arrow labels
 * to the send path and the command history. The constructor fills the template list, wires clicks
 * and double-clicks, and installs this object as the event filter on the four widgets. eventFilter
 * then sends each event to that widget's handler: file drops and keys for the console line, keys
 * for the tail, and keys and focus loss for the lists. Lines go out through TransmitController,
 * encoded in its current line encoding, and lines it accepted come back through recordSentLine
 * into the history.
 */
#include "sending/ConsoleController.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "platform/Cp1251.h"
#include "platform/LineCodec.h"
#include "sending/CommandHistory.h"
#include "serial/SerialLink.h"
#include "transmit/ChecksumTemplates.h"
#include "transmit/TransmitController.h"
#include "ui/ClickableLabel.h"
#include "ui/ConsoleRow.h"

namespace {
// Both the main Return key and the keypad Enter count.
bool isEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}
}  // namespace

ConsoleController::ConsoleController(ConsoleRow& row, TransmitController& transmit, CommandHistory& history,
                                     SerialLink& link)
    : m_row(row), m_transmit(transmit), m_history(history), m_link(link) {
  // The template list offers exactly the names the send path replaces.
  for (std::string_view templ : kTailTemplates)
    m_row.LBTail->addItem(QString::fromLatin1(templ.data(), static_cast<qsizetype>(templ.size())));
  connect(m_row.ButtonSend, &QPushButton::clicked, this, &ConsoleController::ButtonSendClick);
  connect(m_row.FastOldCmd, &QListWidget::itemDoubleClicked, this,
          [this] { choose(m_row.FastOldCmd, m_row.MainStrCmd); });
  connect(m_row.LBTail, &QListWidget::itemDoubleClicked, this,
          [this] { choose(m_row.LBTail, m_row.AddStrCmd); });
  for (QObject* watched : {static_cast<QObject*>(m_row.MainStrCmd), static_cast<QObject*>(m_row.AddStrCmd),
                           static_cast<QObject*>(m_row.FastOldCmd), static_cast<QObject*>(m_row.LBTail)})
    watched->installEventFilter(this);
  // Sets the first width directly and clears m_widthPending; later changes arrive through the
  // queued call in eventFilter.
  followConsoleWidth();
  connect(m_row.Str1, &ClickableLabel::clicked, this, &ConsoleController::Str1Click);
  connect(m_row.Str2, &ClickableLabel::clicked, this, &ConsoleController::Str2Click);
}

void ConsoleController::outputModeSelected(OutputMode mode) {
  // The tail is reset when a mode button becomes selected, by a click or by
  // the settings being applied; clicking the selected one changes nothing.
  if (mode == OutputMode::Hex)
    RBHEXClick();
  else
    RBASCIIClick();
}

void ConsoleController::Str1Click() {
  // When the list is shown, the arrow refills it before hiding it, which drops any row selected in
  // it.
  if (m_row.FastOldCmd->isHidden()) {
    openHistory();
    return;
  }
  ReadOldCmd();
  m_row.FastOldCmd->hide();
}

void ConsoleController::Str2Click() {
  if (m_row.LBTail->isHidden()) {
    openTemplates();
    return;
  }
  m_row.LBTail->hide();
}

void ConsoleController::putLine(const QString& text) {
  m_row.MainStrCmd->setText(text);
}

void ConsoleController::focusLine() {
  m_row.MainStrCmd->setFocus();
}

void ConsoleController::focusSendButton() {
  m_row.ButtonSend->setFocus();
}

std::string ConsoleController::tailText() const {
  return linecodec::fromUnicode(m_row.AddStrCmd->text(), m_transmit.lineEncoding());
}

void ConsoleController::followConsoleWidth() {
  // Cleared before comparing, so a resize caused by this call can queue another check.
  m_widthPending = false;
  if (m_row.FastOldCmd->width() != m_row.MainStrCmd->width())
    m_row.FastOldCmd->resize(m_row.MainStrCmd->width(), m_row.FastOldCmd->height());
}

void ConsoleController::recordSentLine(const std::string& line) {
  // The history is kept in Windows-1251, as OldCmd stores it.
  const LineEncoding encoding = m_transmit.lineEncoding();
  // With the line already in Windows-1251 the bytes are stored as they are; otherwise they are
  // converted first.
  const bool added = encoding == LineEncoding::Cp1251
                         ? m_history.AddOldCmd(line)
                         : m_history.AddOldCmd(linetext::toCp1251(line, encoding));
  // The list is refilled only when AddOldCmd reports the line as added and the history is flagged
  // as shown.
  if (added && m_historyShown) ReadOldCmd();
}

void ConsoleController::ButtonSendClick() {
  sendConsoleLine();
}

void ConsoleController::sendConsoleLine() {
  // The line is not emptied here; consoleKey empties it after a plain Enter.
  m_transmit.SendPortData(linecodec::fromUnicode(m_row.MainStrCmd->text(), m_transmit.lineEncoding()));
}

void ConsoleController::ReadOldCmd() {
  m_row.FastOldCmd->clear();
  // Entries are always decoded from Windows-1251 for display, whatever the line encoding is.
  for (const std::string& line : m_history.entries()) m_row.FastOldCmd->addItem(Cp1251::toUnicode(line));
  // No current row, so Enter alone chooses nothing until an arrow or a click picks a row.
  m_row.FastOldCmd->setCurrentRow(-1);
}

void ConsoleController::RBASCIIClick() {
  m_row.AddStrCmd->setText("$0D");
}

void ConsoleController::RBHEXClick() {
  m_row.AddStrCmd->clear();
}

void ConsoleController::openHistory() {
  ReadOldCmd();
  m_row.FastOldCmd->show();
  // raise() keeps the list above the widgets it overlaps; the focus makes dropDownKey receive its
  // keys and the FocusOut that hides it.
  m_row.FastOldCmd->raise();
  m_row.FastOldCmd->setFocus();
}

void ConsoleController::openTemplates() {
  // The list is never refilled, so the template chosen last stays selected
  // and Enter applies it again.
  m_row.LBTail->show();
  m_row.LBTail->raise();
  m_row.LBTail->setFocus();
}

bool ConsoleController::eventFilter(QObject* watched, QEvent* event) {
  // The console line's width changes with the layout; the drop-down
  // follows once the resize is over, and is checked again when it opens.
  const bool console = watched == m_row.MainStrCmd && event->type() == QEvent::Resize;
  const bool dropDown =
      watched == m_row.FastOldCmd && (event->type() == QEvent::Resize || event->type() == QEvent::Show);
  // At most one width check is queued at a time. Further resize or show events are ignored while
  // it is pending, and the check runs after the current event is handled.
  if ((console || dropDown) && !m_widthPending) {
    m_widthPending = true;
    QMetaObject::invokeMethod(this, &ConsoleController::followConsoleWidth, Qt::QueuedConnection);
  }
  // fileDrop is tried first and takes only drags of local files. Other drags fall through to
  // consoleKey, which returns false for them, so text drops reach the field.
  if (watched == m_row.MainStrCmd) return fileDrop(event) || consoleKey(event);
  if (watched == m_row.AddStrCmd) return tailKey(event);
  if (watched == m_row.FastOldCmd) return dropDownKey(m_row.FastOldCmd, m_row.MainStrCmd, event);
  if (watched == m_row.LBTail) return dropDownKey(m_row.LBTail, m_row.AddStrCmd, event);
  return false;
}

namespace {

// The first local file a drag carries; empty when it carries none.
QString droppedFile(const QMimeData* data) {
  // URLs that are not local files are skipped. For example, a drag holding a web URL and then a
  // file URL yields the file's path.
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace

bool ConsoleController::fileDrop(QEvent* event) {
  const QEvent::Type type = event->type();
  // Drag enter and drag move are accepted as well as the drop, since in Qt a widget receives the
  // drop only if the drag was accepted.
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  // The three drag event types all derive from QDropEvent.
  auto* drop = static_cast<QDropEvent*>(event);
  const QString path = droppedFile(drop->mimeData());
  if (path.isEmpty()) return false;
  drop->acceptProposedAction();
  if (type == QEvent::Drop) emit fileDropped(path);
  return true;
}

bool ConsoleController::consoleKey(QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) openHistory();
    // The release is still passed on to the field.
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Enter is consumed so the field never handles it. A plain Enter with the port closed still
  // tries to send but keeps the text.
  if (isEnter(key)) {
    if (key->modifiers() & Qt::ControlModifier) {
      sendConsoleLine();
    } else {
      sendConsoleLine();
      if (m_link.PortOpen()) m_row.MainStrCmd->clear();
    }
    return true;
  }
  if (key->key() == Qt::Key_Escape) {
    m_row.MainStrCmd->clear();
    return true;
  }
  return false;
}

bool ConsoleController::tailKey(QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) openTemplates();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Swallowed: Enter in the tail neither sends nor reaches the field.
  if (isEnter(key)) return true;
  if (key->key() == Qt::Key_Escape) {
    m_row.AddStrCmd->clear();
    return true;
  }
  return false;
}

bool ConsoleController::dropDownKey(QListWidget* list, QLineEdit* field, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    list->hide();
    // Returns false so the list still handles its own focus loss.
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (isEnter(key)) {
    choose(list, field);
    return true;
  }
  if (key->key() == Qt::Key_Escape) {
    closeDropDown(list, field);
    return true;
  }
  // The list opens with nothing chosen, but the view has already put its
  // cursor on the first row, so its own Down would skip to the second: the
  // first arrow key chooses the top row (the newest line, the first template).
  if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && list->selectedItems().isEmpty() &&
      list->count() > 0) {
    list->setCurrentRow(0);
    return true;
  }
  return false;
}

void ConsoleController::choose(QListWidget* list, QLineEdit* field) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // With nothing selected, the list stays open and the field is unchanged.
  if (selected.isEmpty()) return;
  // Only the first selected item is used, and it replaces the field's text rather than appending
  // to it.
  field->setText(selected.first()->text());
  closeDropDown(list, field);
}

void ConsoleController::closeDropDown(QListWidget* list, QLineEdit* field) {
  list->hide();
  field->setFocus();
}
