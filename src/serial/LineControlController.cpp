/*
 * Drives the line bar: DTR, RTS, Break and the modem lamps are live only while the link is Open,
 * and parity and flow-control choices go to the open link. The constructor subscribes to the
 * link's state changes and then applies the current state once. portOpened sets both lines from
 * the toggles, reads and watches the modem lines, and registers a refusal watch. answered turns
 * each port answer into success, a greyed control with the port's reason as its hint, or a notice.
 * setLive brings back the tooltip each control had at construction, so an "unsupported" hint lasts
 * only until the next open or close.
 */
#include "serial/LineControlController.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>

#include "core/Translate.h"
#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "serial/LineControlText.h"
#include "serial/SerialLink.h"
#include "ui/LineBar.h"
#include "ui/LineLamp.h"

namespace {

// Any index outside 0..count-1 becomes 0, including -1 when nothing is selected, so the cast
// always gives a value in range: index 5 with count 5 gives 0.
template <typename Enum>
Enum chosen(const QComboBox* list, int count) {
  const int index = list->currentIndex();
  return static_cast<Enum>(index >= 0 && index < count ? index : 0);
}

// Indexes at or past these counts fall back to the first value in chosen.
constexpr int kParities = 5;
constexpr int kFlowControls = 3;

}  // namespace

LineControlController::LineControlController(LineBar& bar, QWidget& window, SerialLink& link,
                                             Notifier& notifier)
    : m_bar(bar),
      m_window(window),
      m_link(link),
      m_notifier(notifier),
      m_linkState(link.stateChanged.connect([this](LinkState state) { linkStateChanged(state); })) {
  // This must run before the portOpened or portLeft call below, because those calls may replace
  // tooltips with port hints that must not be saved as the controls' own.
  for (QWidget* control : lineControls()) m_hints[control] = control->toolTip();
  // Only the user's choices: a list put back after a refusal applies nothing.
  connect(m_bar.CBParity, &QComboBox::activated, this, &LineControlController::CBParityChange);
  connect(m_bar.CBFlowControl, &QComboBox::activated, this, &LineControlController::CBFlowControlChange);
  connect(m_bar.BTDTR, &QPushButton::clicked, this, &LineControlController::BTDTRClick);
  connect(m_bar.BTRTS, &QPushButton::clicked, this, &LineControlController::BTRTSClick);
  connect(m_bar.BTBreak, &QPushButton::clicked, this, &LineControlController::BTBreakClick);
  // The spin box's value is re-emitted as this controller's breakLengthChanged signal.
  connect(m_bar.BreakLength, &QSpinBox::valueChanged, this, &LineControlController::breakLengthChanged);
  // The subscription reports only later changes, so the bar is brought into line with the link's
  // present state here.
  if (m_link.PortOpen())
    portOpened();
  else
    portLeft();
}

LineControlController::~LineControlController() {
  // The port may outlive this controller: its watch must not call back.
  if (m_link.PortOpen()) m_link.port().watchModemLines(nullptr);
}

// Only parity and flowControl are written; every other field of settings is left as the caller
// filled it.
void LineControlController::chooseFraming(LineSettings& settings) const {
  settings.parity = chosen<Parity>(m_bar.CBParity, kParities);
  settings.flowControl = chosen<FlowControl>(m_bar.CBFlowControl, kFlowControls);
}

void LineControlController::CBParityChange() {
  reframe();
}

void LineControlController::CBFlowControlChange() {
  reframe();
}

// Starts from the link's current settings, so the only fields that can differ are the two the
// lists set.
void LineControlController::reframe() {
  if (!m_link.PortOpen()) return;
  LineSettings settings = m_link.PortConfig();
  chooseFraming(settings);
  // activated also fires when the user picks the item already shown; in that case nothing is sent
  // to the port.
  if (settings == m_link.PortConfig()) return;
  const PortAnswer answer = m_link.reconfigure(settings);
  // A true PortAnswer means the device took the settings.
  if (answer) return;
  // On refusal the link keeps its old settings, so the lists are set back to them.
  showFraming(m_link.PortConfig());
  const std::string path = Cp1251::toUnicode(m_link.port().address()).toStdString();
  m_notifier.message(&m_window, QString::fromStdString(lineSettingsRefusedText(path, answer.reason)));
}

void LineControlController::showFraming(const LineSettings& settings) {
  m_bar.CBParity->setCurrentIndex(static_cast<int>(settings.parity));
  m_bar.CBFlowControl->setCurrentIndex(static_cast<int>(settings.flowControl));
}

// The click has already flipped the toggle, so any answer other than Done flips it back. The
// toggle then still shows the state that was last accepted.
void LineControlController::BTDTRClick() {
  if (!m_link.PortOpen()) return;
  const bool on = m_bar.BTDTR->isChecked();
  if (!answered(m_link.port().setDtr(on), {m_bar.BTDTR}, translateText("LineControlController", "линию DTR"),
                translateText("LineControlController", "изменить линию DTR"), true))
    m_bar.BTDTR->setChecked(!on);
}

void LineControlController::BTRTSClick() {
  if (!m_link.PortOpen()) return;
  const bool on = m_bar.BTRTS->isChecked();
  if (!answered(m_link.port().setRts(on), {m_bar.BTRTS}, translateText("LineControlController", "линию RTS"),
                translateText("LineControlController", "изменить линию RTS"), true))
    m_bar.BTRTS->setChecked(!on);
}

int LineControlController::breakMs() const {
  return m_bar.BreakLength->value();
}

void LineControlController::BTBreakClick() {
  if (!m_link.PortOpen()) return;
  // A break leaves no state behind, so there is nothing to revert when it fails.
  answered(m_link.port().sendBreak(m_bar.BreakLength->value()), {m_bar.BTBreak},
           translateText("LineControlController", "сигнал Break"),
           translateText("LineControlController", "передать сигнал Break"), true);
}

void LineControlController::linkStateChanged(LinkState state) {
  if (state == LinkState::Open)
    portOpened();
  else
    portLeft();
}

void LineControlController::portOpened() {
  // Every control is enabled with its own hint first; the answers below can grey some of them
  // again for this open.
  for (QWidget* control : lineControls()) setLive(control, true);
  SerialPort& port = m_link.port();
  // Asked once per open; a line the port does not have stays greyed.
  answered(port.setDtr(m_bar.BTDTR->isChecked()), {m_bar.BTDTR},
           translateText("LineControlController", "линию DTR"), {}, false);
  answered(port.setRts(m_bar.BTRTS->isChecked()), {m_bar.BTRTS},
           translateText("LineControlController", "линию RTS"), {}, false);
  // A port without modem lines has no break either (a pty would take the
  // request and do nothing): its answer greys Break as well.
  ModemLines lines;
  // This one read decides both Break and the lamps.
  const PortAnswer read = port.modemLines(lines);
  // Only Unsupported greys Break. A Failed read leaves it live, and because tell is false no
  // notice is shown.
  if (read.outcome == PortAnswer::Outcome::Unsupported)
    answered(read, {m_bar.BTBreak}, translateText("LineControlController", "сигнал Break"), "", false);
  // The lamps are shown and watched only when the read succeeded. If the watch itself is
  // unsupported, the lamps are greyed but keep the values just read.
  if (answered(read, {m_bar.ModemLamps}, translateText("LineControlController", "модемные линии"), {},
               false)) {
    showLines(lines);
    answered(port.watchModemLines([this](const ModemLines& now) { showLines(now); }), {m_bar.ModemLamps},
             translateText("LineControlController", "модемные линии"), {}, false);
  }
  port.watchRefusals([this](const PortAnswer& answer) {
    // The address is read when the refusal arrives, so the notice names the port that is open at
    // that moment.
    const std::string address = Cp1251::toUnicode(m_link.port().address()).toStdString();
    m_notifier.message(&m_window, QString::fromStdString(lineAnswerRefusedText(address, answer.reason)));
  });
}

void LineControlController::portLeft() {
  for (QWidget* control : lineControls()) setLive(control, false);
  // The lamps are set from a default-constructed ModemLines.
  showLines({});
}

void LineControlController::showLines(const ModemLines& lines) {
  // The initializer fixes the lamp order: lamp 0 is CTS, then DSR, DCD and RI.
  const bool on[LineBar::kLampCount] = {lines.cts, lines.dsr, lines.dcd, lines.ri};
  for (int i = 0; i < LineBar::kLampCount; ++i) m_bar.Lamps[i]->setOn(on[i]);
}

// Done returns true. Unsupported greys every control in controls. Failed shows a notice only when
// tell is set. Both return false.
bool LineControlController::answered(const PortAnswer& answer, std::initializer_list<QWidget*> controls,
                                     const std::string& what, const std::string& action, bool tell) {
  switch (answer.outcome) {
    case PortAnswer::Outcome::Done:
      return true;
    case PortAnswer::Outcome::Unsupported:
      for (QWidget* control : controls) {
        control->setEnabled(false);
        control->setToolTip(QString::fromStdString(lineUnsupportedHint(what, answer.reason)));
      }
      return false;
    case PortAnswer::Outcome::Failed:
      if (tell)
        m_notifier.message(&m_window, QString::fromStdString(lineRequestFailedText(action, answer.reason)));
      return false;
  }
  // Reached only for an outcome the switch does not list; it counts as not done.
  return false;
}

std::array<QWidget*, 4> LineControlController::lineControls() const {
  return {m_bar.BTDTR, m_bar.BTRTS, m_bar.BTBreak, m_bar.ModemLamps};
}

void LineControlController::setLive(QWidget* control, bool live) {
  control->setEnabled(live);
  // Only the controls from lineControls reach this method, and the constructor recorded a hint for
  // each of them.
  control->setToolTip(m_hints[control]);
}
