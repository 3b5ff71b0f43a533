#include "app/SettingsController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "assist/AppearanceController.h"
#include "macros/MacroStore.h"
#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "serial/ConnectionController.h"

namespace {

using ConfigTerminal::TerminalSettings;

constexpr int kPeriodWhenEmptyMs = 1000;

// An index beyond the list selects nothing.
void selectItem(QComboBox* list, int item) {
  list->setCurrentIndex(item < list->count() ? item : -1);
}

int selectedItem(const QComboBox* list) {
  return list->currentIndex() >= 0 ? list->currentIndex() : ConfigTerminal::kNoItem;
}

// The button a stored mode number selects (1 first), or none.
QRadioButton* modeButton(std::initializer_list<QRadioButton*> buttons, int mode) {
  if (mode < 1 || mode > static_cast<int>(buttons.size())) return nullptr;
  return *(buttons.begin() + (mode - 1));
}

// The number of the selected button (1 first); `kept` when none is.
int selectedMode(std::initializer_list<const QRadioButton*> buttons, int kept) {
  int mode = 1;
  for (const QRadioButton* button : buttons) {
    if (button->isChecked()) return mode;
    ++mode;
  }
  return kept;
}

}  // namespace

SettingsController::SettingsController(const SettingsView& controls, const Owners& owners, FileStore& files,
                                       const Clock& clock)
    : m_controls(controls), m_owners(owners), m_files(files), m_clock(clock) {}

FileResult SettingsController::load(const std::string& path) {
  ConfigTerminal::LoadResult loaded = ConfigTerminal::load(m_files, m_record, path);
  m_damaged = loaded.outcome == ConfigTerminal::LoadOutcome::Unreadable;
  if (loaded.outcome == ConfigTerminal::LoadOutcome::Read)
    apply(ConfigTerminal::withinRange(ConfigTerminal::decode(m_record)));
  return loaded.result;
}

void SettingsController::apply(const TerminalSettings& s) {
  const SettingsView& f = m_controls;
  f.ComPort->setCurrentText(Cp1251::toUnicode(s.portName));
  selectItem(f.BaudRate, s.baudItem);
  selectItem(f.ComBits, s.bitsItem);
  selectItem(f.ComStopBits, s.stopItem);
  // The check box reports only the user's clicks: its handler runs here when
  // the stored value ticks it.
  if (s.autoConnect && !f.AutoConnect->isChecked()) {
    f.AutoConnect->setChecked(true);
    m_owners.connection.AutoConnectClick();
  } else {
    f.AutoConnect->setChecked(s.autoConnect);
  }
  // Also shows the time in TimeOutAns, yellow when above 0.
  m_owners.receive.setRxIdleTimeoutMs(s.rxIdleTimeoutMs);
  f.FiltrLog->setText(Cp1251::toUnicode(s.filter));
  m_owners.appearance.applyColours({s.background, s.text});
  m_owners.appearance.setLogFontSize(s.logFontSize);
  f.VisTime->setChecked(s.visTime);
  // The radio buttons run their handlers when they become selected.
  if (QRadioButton* mode = modeButton({f.RBManual, f.RBSel, f.RBAfterAns, f.RBPeriod}, s.sendMode))
    mode->setChecked(true);
  if (QRadioButton* output = modeButton({f.RBASCII, f.RBHEX}, s.outputMode)) output->setChecked(true);
  (s.namesShown ? f.RBName : f.RbData)->setChecked(true);
  f.PeriodTX->setText(QString::number(s.periodMs));
  f.SendAsReconn->setChecked(s.sendAsReconn);
  f.MainStrCmd->setText(Cp1251::toUnicode(s.consoleLine));
  f.AddStrCmd->setText(Cp1251::toUnicode(s.tail));
  m_owners.log.FiltrLogExit();
  m_owners.macros.SetCurrentList(s.currentList);
}

TerminalSettings SettingsController::fromControls() const {
  const SettingsView& f = m_controls;
  // A mode with no button selected keeps what the record holds.
  TerminalSettings s = ConfigTerminal::decode(m_record);
  s.portName = Cp1251::fromUnicode(f.ComPort->currentText());
  s.baudItem = selectedItem(f.BaudRate);
  s.bitsItem = selectedItem(f.ComBits);
  s.stopItem = selectedItem(f.ComStopBits);
  s.autoConnect = f.AutoConnect->isChecked();
  s.rxIdleTimeoutMs = m_owners.receive.RxIdleTimeoutMs();
  s.filter = Cp1251::fromUnicode(f.FiltrLog->text());
  s.logFontSize = m_owners.appearance.LogFontSize();
  s.background = m_owners.appearance.colours().background;
  s.text = m_owners.appearance.colours().text;
  s.visTime = f.VisTime->isChecked();
  s.sendMode = selectedMode({f.RBManual, f.RBSel, f.RBAfterAns, f.RBPeriod}, s.sendMode);
  s.outputMode = m_owners.log.outputMode() == OutputMode::Hex ? 2 : 1;
  // The field takes digits only; an empty one is the usual second.
  bool isNumber = false;
  const int period = f.PeriodTX->text().toInt(&isNumber);
  s.periodMs = isNumber ? period : kPeriodWhenEmptyMs;
  s.sendAsReconn = f.SendAsReconn->isChecked();
  s.consoleLine = Cp1251::fromUnicode(f.MainStrCmd->text());
  s.tail = Cp1251::fromUnicode(f.AddStrCmd->text());
  s.namesShown = f.RBName->isChecked();
  s.currentList = m_owners.macros.GetCurrentList();
  return s;
}

FileResult SettingsController::save(const std::string& path) {
  ConfigTerminal::encode(fromControls(), m_record);
  std::optional<LocalTime> damagedAt;
  if (m_damaged) damagedAt = m_clock.now();
  FileResult saved = ConfigTerminal::save(m_files, m_record, path, damagedAt);
  if (saved.ok) m_damaged = false;
  return saved;
}

void SettingsController::checkFontSize() {
  const std::int32_t size = ConfigTerminal::checkFontSize(m_record, m_owners.appearance.LogFontSize());
  m_owners.appearance.showFontSize(size);
}
