#include "assist/AppearanceController.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Notifier.h"
#include "sending/ConsoleController.h"
#include "ui/ClickableLabel.h"
#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"
#include "ui/TInfo.h"
#include "ui/UpDownArrows.h"
#include "ui/WidgetColors.h"

namespace {

void setPointSize(QWidget* widget, int size) {
  QFont font = widget->font();
  font.setPointSize(size);
  widget->setFont(font);
}

void setHeight(QWidget* widget, int height) {
  widget->resize(widget->width(), height);
}

}  // namespace

AppearanceController::AppearanceController(TForm1& form, ConsoleController& console, Notifier& notifier)
    : m_form(form), m_console(console), m_notifier(notifier) {
  m_logFontSize = form.MainWindow->font().pointSize();
  connect(form.BTPalitra, &QPushButton::clicked, this, &AppearanceController::BTPalitraClick);
  connect(form.Srift, &UpDownArrows::stepped, this, &AppearanceController::SriftClick);
  connect(form.MonDialog, &QPushButton::clicked, this, &AppearanceController::MonDialogClick);
  // The log view has selected the word under the mouse by then.
  connect(form.MainWindow, &LogWindow::mouseDoubleClicked, this, &AppearanceController::MainWindowDblClick);
  form.SecondWindow->viewport()->installEventFilter(this);
  connect(form.Str1, &ClickableLabel::clicked, this, &AppearanceController::Str1Click);
  connect(form.Str2, &ClickableLabel::clicked, this, &AppearanceController::Str2Click);
  connect(form.BtInfo, &QPushButton::clicked, this, &AppearanceController::BtInfoClick);
}

bool AppearanceController::eventFilter(QObject* watched, QEvent* event) {
  // The pause view still selects the word: the event goes on.
  if (watched == m_form.SecondWindow->viewport() && event->type() == QEvent::MouseButtonDblClick)
    SecondWindowDblClick();
  return QObject::eventFilter(watched, event);
}

void AppearanceController::startUpColours() {
  const QColor face = colors::fromStored(appearance::kDesignColours.background);
  for (QWidget* area : {static_cast<QWidget*>(m_form.MainWindow), static_cast<QWidget*>(m_form.MainStrCmd),
                        static_cast<QWidget*>(m_form.AddStrCmd), static_cast<QWidget*>(m_form.FastOldCmd),
                        static_cast<QWidget*>(m_form.LBTail), static_cast<QWidget*>(m_form.CBLists)})
    setBackgroundColor(area, face);
  m_colours = appearance::kDesignColours;
}

void AppearanceController::applyColours(appearance::ColourPair colours) {
  const QColor background = colors::fromStored(colours.background);
  const QColor text = colors::fromStored(colours.text);
  for (QWidget* area : {static_cast<QWidget*>(m_form.MainStrCmd), static_cast<QWidget*>(m_form.FastOldCmd),
                        static_cast<QWidget*>(m_form.AddStrCmd), static_cast<QWidget*>(m_form.OldCmdList),
                        static_cast<QWidget*>(m_form.LBTail), static_cast<QWidget*>(m_form.MainWindow)}) {
    setBackgroundColor(area, background);
    setTextColor(area, text);
  }
  // The arrows lie over the right ends of the console line and the tail:
  // drawn in the fields' text colour they stay visible on every scheme.
  for (QWidget* arrow : {static_cast<QWidget*>(m_form.Str1), static_cast<QWidget*>(m_form.Str2)})
    setTextColor(arrow, text);
  m_colours = colours;
}

void AppearanceController::setLogFontSize(int size) {
  m_logFontSize = size;
  setPointSize(m_form.MainWindow, size);
  setPointSize(m_form.SecondWindow, size);
}

void AppearanceController::BTPalitraClick() {
  applyColours(appearance::kColourSchemes[static_cast<std::size_t>(m_scheme)]);
  m_scheme = (m_scheme + 1) % static_cast<int>(appearance::kColourSchemes.size());
}

void AppearanceController::SriftClick(bool up) {
  setLogFontSize(appearance::stepFontSize(m_logFontSize, up));
  m_form.SriftText->setText(QString::number(m_logFontSize));
}

void AppearanceController::MonDialogClick() {
  // The log takes exactly the room of the two panels below it, so the
  // second press gives it back to the pixel.
  const int room = m_form.LogPanel->height() + m_form.MainPanel->height();
  const int change = m_monitor ? -room : room;
  m_monitor = !m_monitor;
  m_form.LogPanel->setVisible(!m_monitor);
  m_form.MainPanel->setVisible(!m_monitor);
  setHeight(m_form.MainWindow, m_form.MainWindow->height() + change);
  setHeight(m_form.SecondWindow, m_form.SecondWindow->height() + change);
  m_form.MonDialog->setText(m_monitor ? QStringLiteral("D") : QStringLiteral("M"));
}

void AppearanceController::MainWindowDblClick() {
  m_form.MainWindow->setToolTip({});
  MonDialogClick();
}

void AppearanceController::SecondWindowDblClick() {
  m_form.SecondWindow->setToolTip({});
  MonDialogClick();
}

void AppearanceController::Str1Click() {
  if (m_form.FastOldCmd->isHidden()) {
    m_console.openHistory();
    return;
  }
  m_console.ReadOldCmd();
  m_form.FastOldCmd->hide();
}

void AppearanceController::Str2Click() {
  if (m_form.LBTail->isHidden()) {
    m_console.openTemplates();
    return;
  }
  m_form.LBTail->hide();
}

void AppearanceController::BtInfoClick() {
  if (m_info) m_notifier.showModal(m_info);
}
