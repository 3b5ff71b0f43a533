#include "assist/AppearanceController.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Notifier.h"
#include "ui/Colors.h"
#include "ui/LogViews.h"
#include "ui/LogWindow.h"
#include "ui/TInfo.h"
#include "ui/TopBar.h"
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

AppearanceController::AppearanceController(ViewControls& view, LogViews& logs, const AppearanceView& areas,
                                           Notifier& notifier)
    : m_view(view), m_logs(logs), m_areas(areas), m_notifier(notifier) {
  m_logFontSize = m_logs.MainWindow->font().pointSize();
  connect(m_view.BTPalitra, &QPushButton::clicked, this, &AppearanceController::BTPalitraClick);
  connect(m_view.Srift, &UpDownArrows::stepped, this, &AppearanceController::SriftClick);
  connect(m_view.MonDialog, &QPushButton::clicked, this, &AppearanceController::MonDialogClick);
  // The log view has selected the word under the mouse by then.
  connect(m_logs.MainWindow, &LogWindow::mouseDoubleClicked, this, &AppearanceController::MainWindowDblClick);
  m_logs.SecondWindow->viewport()->installEventFilter(this);
  connect(m_view.BtInfo, &QPushButton::clicked, this, &AppearanceController::BtInfoClick);
}

bool AppearanceController::eventFilter(QObject* watched, QEvent* event) {
  // The pause view still selects the word: the event goes on.
  if (watched == m_logs.SecondWindow->viewport() && event->type() == QEvent::MouseButtonDblClick)
    SecondWindowDblClick();
  return QObject::eventFilter(watched, event);
}

void AppearanceController::startUpColours() {
  const QColor face = colors::fromStored(appearance::kDesignColours.background);
  for (QWidget* area : m_areas.startUpAreas) setBackgroundColor(area, face);
  m_colours = appearance::kDesignColours;
}

void AppearanceController::applyColours(appearance::ColourPair colours) {
  const QColor background = colors::fromStored(colours.background);
  const QColor text = colors::fromStored(colours.text);
  for (QWidget* area : m_areas.schemeAreas) {
    setBackgroundColor(area, background);
    setTextColor(area, text);
  }
  // The arrows lie over the right ends of the console line and the tail:
  // drawn in the fields' text colour they stay visible on every scheme.
  for (QWidget* arrow : m_areas.arrows) setTextColor(arrow, text);
  m_colours = colours;
}

void AppearanceController::showFontSize(int size) {
  m_view.SriftText->setText(QString::number(size));
}

void AppearanceController::setLogFontSize(int size) {
  m_logFontSize = size;
  setPointSize(m_logs.MainWindow, size);
  setPointSize(m_logs.SecondWindow, size);
}

void AppearanceController::BTPalitraClick() {
  applyColours(appearance::kColourSchemes[static_cast<std::size_t>(m_scheme)]);
  m_scheme = (m_scheme + 1) % static_cast<int>(appearance::kColourSchemes.size());
}

void AppearanceController::SriftClick(bool up) {
  setLogFontSize(appearance::stepFontSize(m_logFontSize, up));
  m_view.SriftText->setText(QString::number(m_logFontSize));
}

void AppearanceController::MonDialogClick() {
  // The log takes exactly the room of the two panels below it, so the
  // second press gives it back to the pixel.
  QWidget* logPanel = m_areas.lowerPanels[0];
  QWidget* macroPanel = m_areas.lowerPanels[1];
  const int room = logPanel->height() + macroPanel->height();
  const int change = m_monitor ? -room : room;
  m_monitor = !m_monitor;
  logPanel->setVisible(!m_monitor);
  macroPanel->setVisible(!m_monitor);
  setHeight(m_logs.MainWindow, m_logs.MainWindow->height() + change);
  setHeight(m_logs.SecondWindow, m_logs.SecondWindow->height() + change);
  m_view.MonDialog->setText(m_monitor ? QStringLiteral("D") : QStringLiteral("M"));
}

void AppearanceController::MainWindowDblClick() {
  m_logs.MainWindow->setToolTip({});
  MonDialogClick();
}

void AppearanceController::SecondWindowDblClick() {
  m_logs.SecondWindow->setToolTip({});
  MonDialogClick();
}

void AppearanceController::BtInfoClick() {
  if (m_info) m_notifier.showModal(m_info);
}
