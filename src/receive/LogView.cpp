/*
 * Connects the log window's controls to the TrafficLog and turns traffic into on-screen text. Each
 * record that ends a packet is spelt by logEntry with look(), counted, and gathered with following
 * entries of the same tone. flush() then appends the gathered text to MainWindow in one call,
 * decoded from the line encoding. Every clear or replacement resets m_since and m_earlierLines and
 * bumps m_textVersion. Pause hides MainWindow behind a frozen copy in SecondWindow, and the count
 * labels are set lazily through m_labels.
 */
#include "receive/LogView.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <array>
#include <utility>

#include "platform/LineCodec.h"
#include "ui/Colors.h"
#include "ui/LogPanel.h"
#include "ui/LogViews.h"
#include "ui/LogWindow.h"
#include "ui/MacroPanel.h"
#include "ui/Shortcuts.h"
#include "ui/TopBar.h"
#include "ui/WidgetColors.h"

namespace {

// Font size and height changes go to both the live and the paused view, so switching between them
// keeps the same look.
std::array<QWidget*, 2> bothViews(const LogViews& views) {
  return {views.MainWindow, views.SecondWindow};
}

}  // namespace

LogView::LogView(const Controls& controls, TrafficLog& traffic, int labelRefreshMs)
    : m_controls(controls), m_traffic(traffic), m_labels(labelRefreshMs) {
  connect(m_controls.bar.BTLog, &QPushButton::clicked, this, &LogView::BTLogClick);
  connect(m_controls.bar.StartStop, &QPushButton::clicked, this, &LogView::StartStopClick);
  connect(m_controls.stats.BTClrStat, &QPushButton::clicked, this, &LogView::BTClrStatClick);
  // The filter is kept as bytes in the line's encoding, because passesFilter compares it with
  // entries before they are decoded for display.
  connect(m_controls.bar.FiltrLog, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_filter = linecodec::fromUnicode(text, m_encoding);
    emit lookChanged();
  });
  m_controls.bar.FiltrLog->installEventFilter(this);
  // Only the ASCII button emits lookChanged. A switch either way toggles RBASCII, on or off, so
  // each mode change gives exactly one lookChanged.
  connect(m_controls.output.RBASCII, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) emit outputModeChanged(OutputMode::Ascii);
    emit lookChanged();
  });
  connect(m_controls.output.RBHEX, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) emit outputModeChanged(OutputMode::Hex);
  });
  connect(m_controls.output.VisTime, &QCheckBox::toggled, this, &LogView::lookChanged);
  // The action lives in MainWindow's menu. Its checked state is read by stampsSincePrevious() each
  // time look() is built, and toggling it emits lookChanged.
  m_sincePrevious = new QAction(QCoreApplication::translate("LogView", "Время от предыдущей записи"),
                                m_controls.views.MainWindow);
  m_sincePrevious->setObjectName("SincePrevious");
  m_sincePrevious->setCheckable(true);
  m_sincePrevious->setToolTip(QCoreApplication::translate(
      "LogView",
      "С TIME +: у каждой записи время, прошедшее от предыдущей записи лога (секунды и "
      "микросекунды), вместо времени суток. Файл лога сохраняет время суток."));
  connect(m_sincePrevious, &QAction::toggled, this, &LogView::lookChanged);
  m_controls.views.MainWindow->addMenuAction(m_sincePrevious);
  auto* encodings = new QMenu(tr("&Кодировка линии"), m_controls.views.MainWindow);
  encodings->setObjectName("LineEncoding");
  encodings->setToolTipsVisible(true);
  encodings->menuAction()->setToolTip(
      tr("Кодировка текста на линии: в ней уходит набранный текст (строка, макросы, файлы команд, хвост) "
         "и читается принятый в логе и файле лога. HEX показывает байты в любой."));
  // The group is exclusive, so checking one encoding entry unchecks the other.
  auto* encodingGroup = new QActionGroup(encodings);
  const struct {
    const char* name;
    QString caption;
    QString tip;
  } choices[] = {
      {"LineEncodingCp1251", tr("&Windows-1251"),
       tr("Один байт на символ, как в сохранённых макросах и логах")},
      {"LineEncodingUtf8", tr("&UTF-8"),
       tr("Кириллица и любые символы, эмодзи тоже; неверные байты видны как �")},
  };
  // Index 0 is Windows-1251 and index 1 is UTF-8, both in choices and in m_encodingActions;
  // showLineEncoding picks the action by that same index.
  for (int i = 0; i < 2; ++i) {
    QAction* action = encodings->addAction(choices[i].caption);
    action->setObjectName(choices[i].name);
    action->setCheckable(true);
    action->setToolTip(choices[i].tip);
    encodingGroup->addAction(action);
    m_encodingActions[i] = action;
    const LineEncoding encoding = i == 0 ? LineEncoding::Cp1251 : LineEncoding::Utf8;
    connect(action, &QAction::triggered, this, [this, encoding] { setLineEncoding(encoding); });
  }
  m_encodingActions[0]->setChecked(true);
  m_controls.views.MainWindow->addMenuAction(encodings->menuAction());
  // The toggle button is optional. When present, each click flips between the two encodings, and
  // the button's text shows the current one.
  if (QPushButton* button = m_controls.encoding) {
    connect(button, &QPushButton::clicked, this, [this] {
      setLineEncoding(m_encoding == LineEncoding::Utf8 ? LineEncoding::Cp1251 : LineEncoding::Utf8);
    });
    showLineEncoding();
  }
  // After any clear, since-previous stamps restart at +0, and prepended earlier lines no longer
  // count.
  connect(this, &LogView::cleared, this, [this] {
    m_since = {};
    m_earlierLines = 0;
    ++m_textVersion;
  });
  // Emptied after the append that passed the limit has been dealt with.
  connect(m_controls.views.MainWindow, &LogWindow::linesAdded, this, [this] {
    // m_limitPending allows only one queued limitLog at a time. limitLog checks again, since the
    // log may have been cleared in the meantime.
    if (m_limitPending || !overLimit()) return;
    m_limitPending = true;
    QMetaObject::invokeMethod(this, &LogView::limitLog, Qt::QueuedConnection);
  });
  connect(m_controls.views.MainWindow, &LogWindow::scrolledToTop, this, &LogView::scrolledToTop);
  connect(m_controls.views.MainWindow, &LogWindow::mouseDoubleClicked, this, [this] {
    m_controls.views.MainWindow->setToolTip({});
    emit viewDoubleClicked();
  });
  // Double clicks on the paused copy are caught on its viewport in eventFilter.
  m_controls.views.SecondWindow->viewport()->installEventFilter(this);
  // Find in the log from anywhere in the window; the console line has no
  // use for the key.
  const shortcuts::Shortcut* findKey = shortcuts::forControl("MainWindow");
  auto* find =
      new QShortcut(QKeySequence(QString::fromLatin1(findKey->keys)), m_controls.views.MainWindow->window());
  // The shortcut does nothing while the paused copy stands in place of the live log.
  connect(find, &QShortcut::activated, this, [this] {
    if (m_controls.views.MainWindow->isVisible()) m_controls.views.MainWindow->openFind();
  });
  // On each mode change, find is told whether the log now shows hex bytes.
  connect(this, &LogView::outputModeChanged, this,
          [this](OutputMode mode) { m_controls.views.MainWindow->setFindInHex(mode == OutputMode::Hex); });
}

int LogView::fontSize() const {
  return m_controls.views.MainWindow->font().pointSize();
}

void LogView::setFontSize(int size) {
  for (QWidget* view : bothViews(m_controls.views)) {
    QFont font = view->font();
    font.setPointSize(size);
    view->setFont(font);
  }
}

void LogView::changeHeight(int change) {
  for (QWidget* view : bothViews(m_controls.views)) view->resize(view->width(), view->height() + change);
}

// Lines prepended from earlier history are subtracted, so only the window's other lines count
// against m_lineLimit. Example: 1200 blocks with 300 earlier lines and a limit of 1000 gives 900,
// not over.
bool LogView::overLimit() const {
  return m_controls.views.MainWindow->blockCount() - m_earlierLines > m_lineLimit;
}

void LogView::limitLog() {
  m_limitPending = false;
  if (!overLimit()) return;
  m_controls.views.MainWindow->clear();
  emit cleared();
}

// Like BTLogClick, but the traffic log is not flushed, and the filter field is set back to its
// neutral colour.
void LogView::clearAtStartUp() {
  setBackgroundColor(m_controls.bar.FiltrLog, colors::buttonFace());
  m_controls.views.MainWindow->clear();
  emit clearedByUser();
  emit cleared();
}

// Totals change with any bytes, even mid-packet. Counts, gaps and the entry change only when
// logEntry yields an entry, so filtered or empty packets are neither counted nor shown.
void LogView::traffic(const TrafficRecord& record) {
  if (!record.bytes.empty()) showTotals();
  if (!record.packetEnd || !logEntry(record, look(), m_entry, &m_since, &m_decoder)) return;
  const bool gapsChanged = m_traffic.countShown(record);
  if (record.direction == Direction::Sent) {
    showSendCount();
  } else {
    showReadCount();
    if (gapsChanged) showGaps();
  }
  gather(m_entry, record.direction == Direction::Sent ? LineTone::Sent : LineTone::Plain);
}

// Notices are held in Windows-1251 and converted only for another encoding; m_notice keeps the
// converted text alive while gather uses it.
void LogView::notice(std::string_view text) {
  gather(noticeText(text, m_encoding, m_notice), LineTone::Plain);
}

void LogView::gather(std::string_view entry, LineTone tone) {
  // One append holds lines of one tone.
  if (!m_gathered.empty() && tone != m_gatheredTone) flush();
  m_gatheredTone = tone;
  // The first entry of a batch is handled apart from the rest. If it displays as nothing,
  // m_gathered stays empty and would look like no batch at all, so the empty line goes to the
  // window at once.
  if (m_gathered.empty()) {
    appendDisplayText(m_gathered, entry);
    // An entry that shows as nothing adds an empty line, except to a log
    // that is still completely empty; the window knows which.
    if (m_gathered.empty()) m_controls.views.MainWindow->appendPlainText(QString(), tone);
  } else {
    // Later entries are joined by '\n', the same separator appendDisplayText uses inside an entry,
    // so an entry that displays as nothing still adds its empty line.
    m_gathered += '\n';
    appendDisplayText(m_gathered, entry);
  }
}

void LogView::flush() {
  if (m_gathered.empty()) return;
  // Taken first: the window may run a nested event loop on the way.
  const std::string text = std::move(m_gathered);
  // A moved-from string is left in an unspecified state, so it is cleared explicitly before gather
  // reuses it.
  m_gathered.clear();
  // The batch is decoded with the encoding now in effect. This is correct because setLineEncoding
  // flushes before it changes m_encoding.
  m_controls.views.MainWindow->appendPlainText(linecodec::toUnicode(text, m_encoding), m_gatheredTone);
}

// The labels are spelt out when they go on screen, not at every count.
void LogView::showTotals() {
  m_labels.setTextLater(m_controls.status.StaticText3,
                        [this] { return QString::fromStdString(m_traffic.totals().label()); });
}

void LogView::showSendCount() {
  m_labels.setTextLater(m_controls.stats.LSend,
                        [this] { return QString::fromStdString(m_traffic.statistics().sendLabel()); });
}

void LogView::showReadCount() {
  m_labels.setTextLater(m_controls.stats.LRead,
                        [this] { return QString::fromStdString(m_traffic.statistics().readLabel()); });
}

// Built fresh from the widgets' current state. The filter member is a view of m_filter's bytes, so
// a LogLook is used at once rather than kept across filter changes.
LogLook LogView::look() const {
  return {outputMode(), timeShown(), m_filter, stampsSincePrevious(), m_encoding};
}

void LogView::showLineEncoding() {
  // The menu tick is set even when there is no encoding button.
  m_encodingActions[m_encoding == LineEncoding::Utf8 ? 1 : 0]->setChecked(true);
  QPushButton* button = m_controls.encoding;
  if (!button) return;
  button->setText(m_encoding == LineEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("1251"));
}

void LogView::setLineEncoding(LineEncoding encoding) {
  // An unchanged encoding still refreshes the tick and the button text, so a settings load or a
  // menu click keeps them in step.
  if (encoding == m_encoding) {
    showLineEncoding();
    return;
  }
  // What is gathered was spelt in the encoding it came in.
  flush();
  m_encoding = encoding;
  showLineEncoding();
  // A partial UTF-8 character held under the old encoding means nothing under the new one, so the
  // decoder starts clean.
  m_decoder.reset();
  // The filter text is re-encoded, so it matches entries spelt in the new encoding.
  m_filter = linecodec::fromUnicode(m_controls.bar.FiltrLog->text(), m_encoding);
  emit lookChanged();
}

bool LogView::stampsSincePrevious() const {
  return m_sincePrevious->isChecked();
}

void LogView::setStampsSincePrevious(bool on) {
  m_sincePrevious->setChecked(on);
}

OutputMode LogView::outputMode() const {
  // Only HEX is read from its button; any other state counts as ASCII.
  return m_controls.output.RBHEX->isChecked() ? OutputMode::Hex : OutputMode::Ascii;
}

void LogView::setOutputMode(OutputMode mode) {
  (mode == OutputMode::Hex ? m_controls.output.RBHEX : m_controls.output.RBASCII)->setChecked(true);
}

bool LogView::timeShown() const {
  return m_controls.output.VisTime->isChecked();
}

void LogView::showStatistics() {
  showSendCount();
  showReadCount();
  showGaps();
}

void LogView::showGaps() {
  m_labels.setTextLater(m_controls.stats.MinTimeWait,
                        [this] { return QString::fromStdString(m_traffic.statistics().minLabel()); });
  m_labels.setTextLater(m_controls.stats.MaxTimeWait,
                        [this] { return QString::fromStdString(m_traffic.statistics().maxLabel()); });
}

void LogView::BTLogClick() {
  // Gathered traffic is flushed before the window is emptied, so entries that arrived before the
  // click do not show up after the clear.
  m_traffic.flush();
  m_controls.views.MainWindow->clear();
  emit clearedByUser();
  emit cleared();
}

void LogView::replaceText(const QString& text, const std::vector<LineTone>& tones, StampsSince since) {
  m_gathered.clear();
  // Since-previous stamps continue from the StampsSince given with the new text; no lines count as
  // earlier ones.
  m_since = since;
  m_earlierLines = 0;
  ++m_textVersion;
  m_controls.views.MainWindow->setPlainText(text, tones);
}

void LogView::setEarlierOnDemand(std::function<bool()> load) {
  m_controls.views.MainWindow->earlierOnDemand = std::move(load);
}

void LogView::earlierArrived(bool brought) {
  m_controls.views.MainWindow->earlierArrived(brought);
}

void LogView::prependText(const QString& text, const std::vector<LineTone>& tones) {
  // prependPlainText returns how many lines it added; they accumulate in m_earlierLines so that
  // overLimit leaves them out.
  m_earlierLines += m_controls.views.MainWindow->prependPlainText(text, tones);
  ++m_textVersion;
}

int LogView::windowLines() const {
  const LogWindow* window = m_controls.views.MainWindow;
  // An empty text document still has one block, so it is reported as 0 lines.
  return window->isEmpty() ? 0 : window->blockCount();
}

void LogView::StartStopClick() {
  m_traffic.flush();
  // The second window is cleared on every click. A resume therefore drops the frozen copy, and
  // each pause takes a fresh one.
  m_controls.views.SecondWindow->clear();
  m_paused = !m_paused;
  if (m_paused) {
    m_controls.bar.StartStop->setText(">");
    // The frozen copy is taken straight from the log; the clipboard is left
    // alone so whatever the user had copied survives a pause. One empty line
    // separates it from the STOP line, whether or not the log ended a line.
    QString copy = m_controls.views.MainWindow->toPlainText();
    if (!copy.isEmpty() && !copy.endsWith(u'\n')) copy += u'\n';
    m_controls.views.SecondWindow->setPlainText(copy + QStringLiteral("\n>>>>>>>>>> STOP <<<<<<<<<<"));
    m_controls.views.MainWindow->hide();
    m_controls.views.SecondWindow->show();
  } else {
    m_controls.bar.StartStop->setText("||");
    m_controls.views.SecondWindow->hide();
    m_controls.views.MainWindow->show();
  }
  emit pausedChanged(m_paused);
}

void LogView::BTClrStatClick() {
  // Statistics are reset in the TrafficLog, and all four labels are redrawn now instead of waiting
  // for the next record.
  m_traffic.resetStatistics();
  showStatistics();
}

void LogView::FiltrLogClick() {
  setBackgroundColor(m_controls.bar.FiltrLog, colors::yellow());
}

void LogView::FiltrLogExit() {
  // On leaving, the field stays yellow while it holds a filter and goes neutral when empty, so an
  // active filter stays visible.
  setBackgroundColor(m_controls.bar.FiltrLog,
                     m_controls.bar.FiltrLog->text().isEmpty() ? colors::buttonFace() : colors::yellow());
}

namespace {
// Focus that moves because the user went to the field (or away from it), as
// opposed to the window being switched or a menu popping up over it.
bool userMovedFocus(const QEvent* event) {
  // The cast holds because callers pass only FocusIn and FocusOut events.
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
}  // namespace

bool LogView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_controls.bar.FiltrLog) {
    // A click marks the field in use; so does Tab or a shortcut, since a
    // keyboard user entering it is about to type a filter just the same.
    // Coming back from another window changes nothing.
    if (event->type() == QEvent::MouseButtonPress) FiltrLogClick();
    // Mouse-caused focus is left out, because the MouseButtonPress check above has already marked
    // the field.
    if (event->type() == QEvent::FocusIn && userMovedFocus(event) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
      FiltrLogClick();
    if (event->type() == QEvent::FocusOut && userMovedFocus(event)) FiltrLogExit();
  }
  // The pause view still selects the word: the event goes on.
  if (watched == m_controls.views.SecondWindow->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    m_controls.views.SecondWindow->setToolTip({});
    emit viewDoubleClicked();
  }
  // The base result is returned, so every watched event still reaches its widget as usual.
  return QObject::eventFilter(watched, event);
}
