/*
 * Wires the top bar's view buttons to handlers that recolour the text areas, step the log's font
 * size, switch the monitor layout and open the about window. The controller keeps the applied
 * colour pair, font size, scheme index and layout mode as state, which the settings read back
 * through its getters.
 */
#include "assist/AppearanceController.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Notifier.h"
#include "receive/LogView.h"
#include "ui/Colors.h"
#include "ui/TInfo.h"
#include "ui/TopBar.h"
#include "ui/UpDownArrows.h"
#include "ui/WidgetColors.h"

AppearanceController::AppearanceController(ViewControls& view, LogView& log, const AppearanceView& areas,
                                           Notifier& notifier)
    : m_view(view), m_log(log), m_areas(areas), m_notifier(notifier) {
  // Seeded from the log, so the first arrow click steps from the size the log really has rather
  // than the design default.
  m_logFontSize = m_log.fontSize();
  connect(m_view.BTPalitra, &QPushButton::clicked, this, &AppearanceController::BTPalitraClick);
  connect(m_view.Srift, &UpDownArrows::stepped, this, &AppearanceController::SriftClick);
  connect(m_view.MonDialog, &QPushButton::clicked, this, &AppearanceController::MonDialogClick);
  connect(m_view.BtInfo, &QPushButton::clicked, this, &AppearanceController::BtInfoClick);
}

void AppearanceController::startUpColours() {
  const QColor face = colors::fromStored(appearance::kDesignColours.background);
  // Only backgrounds are painted here. The design pair is still recorded whole, so colours()
  // reports it until applyColours runs.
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
  // Recorded after painting, so colours() always returns what the areas show and what the settings
  // file should store.
  m_colours = colours;
}

void AppearanceController::showFontSize(int size) {
  m_view.SriftText->setText(QString::number(size));
}

void AppearanceController::setLogFontSize(int size) {
  m_logFontSize = size;
  m_log.setFontSize(size);
}

void AppearanceController::BTPalitraClick() {
  // Apply, then advance with wrap-around: presses 1 to 6 apply schemes 0 to 5, and the seventh
  // applies scheme 0 again.
  applyColours(appearance::kColourSchemes[static_cast<std::size_t>(m_scheme)]);
  m_scheme = (m_scheme + 1) % static_cast<int>(appearance::kColourSchemes.size());
}

void AppearanceController::SriftClick(bool up) {
  // At a limit the size is unchanged: an up click at 100 keeps 100 and shows it again.
  setLogFontSize(appearance::stepFontSize(m_logFontSize, up));
  m_view.SriftText->setText(QString::number(m_logFontSize));
}

void AppearanceController::MonDialogClick() {
  // The log takes exactly the room of the two panels below it, so the
  // second press gives it back to the pixel.
  QWidget* logPanel = m_areas.lowerPanels[0];
  QWidget* macroPanel = m_areas.lowerPanels[1];
  const int room = logPanel->height() + macroPanel->height();
  // Entering monitor mode grows the log by the panels' height (120 + 80 gives +200). Leaving
  // shrinks it by the same sum, measured on the hidden panels.
  const int change = m_monitor ? -room : room;
  m_monitor = !m_monitor;
  logPanel->setVisible(!m_monitor);
  macroPanel->setVisible(!m_monitor);
  m_log.changeHeight(change);
  // The label names the layout a press switches to: "D" while in monitor mode, "M" while in dialog
  // mode.
  m_view.MonDialog->setText(m_monitor ? QStringLiteral("D") : QStringLiteral("M"));
}

void AppearanceController::BtInfoClick() {
  // A press does nothing until setInfoWindow has been given a window.
  if (m_info) m_notifier.showModal(m_info);
}
