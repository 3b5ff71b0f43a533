#include "serial/PortSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

#include "platform/Cp1251.h"
#include "platform/PortPath.h"
#include "serial/ConnectionController.h"
#include "ui/LineBar.h"
#include "ui/TopBar.h"

namespace {

using S = ConfigTerminal::TerminalSettings;

bool onTheNetwork(const QString& name) {
  return portKind(Cp1251::fromUnicode(name)) != PortKind::LocalDevice;
}

// The record's five characters name a local port, as they always have: a
// port on the network lives in the INI alone, and the record keeps the
// local port it had.
SettingRow portNameRow(QComboBox* chooser) {
  return {[=](const StoredSettings& s) {
            const QString whole = QString::fromStdString(s.ini.text(SettingsIni::kPortName));
            const bool keep = onTheNetwork(whole) ||
                              SettingsIni::keepsWholeName(s.record.portName, Cp1251::fromUnicode(whole));
            chooser->setCurrentText(keep ? whole : Cp1251::toUnicode(s.record.portName));
          },
          [=](StoredSettings& s) {
            const QString name = chooser->currentText();
            if (!onTheNetwork(name)) s.record.portName = Cp1251::fromUnicode(name);
            s.ini.set(SettingsIni::kPortName, name.toStdString());
          }};
}

// The check box reports only the user's clicks: its handler runs here when
// the stored value ticks it.
SettingRow autoConnectRow(QCheckBox* box, ConnectionController& connection) {
  return {[box, &connection](const StoredSettings& s) {
            if (s.record.autoConnect && !box->isChecked()) {
              box->setChecked(true);
              connection.AutoConnectClick();
            } else {
              box->setChecked(s.record.autoConnect);
            }
          },
          [box](StoredSettings& s) { s.record.autoConnect = box->isChecked(); }};
}

// The lists are not the user's choice here: nothing is applied to a port
// (there is none open at start-up).
SettingRow choiceRow(const SettingsIni::ChoiceKey& key, QComboBox* list) {
  return {[&key, list](const StoredSettings& s) { list->setCurrentIndex(s.ini.choice(key)); },
          [&key, list](StoredSettings& s) { s.ini.set(key, list->currentIndex()); }, false};
}

SettingRow toggleRow(const SettingsIni::FlagKey& key, QPushButton* toggle) {
  return {[&key, toggle](const StoredSettings& s) { toggle->setChecked(s.ini.flag(key)); },
          [&key, toggle](StoredSettings& s) { s.ini.set(key, toggle->isChecked()); }, false};
}

// The stored length and the spin box keep one range and one default.
static_assert(SettingsIni::kBreakLength.fallback == LineBar::kBreakDefaultMs &&
              SettingsIni::kBreakLength.least == LineBar::kBreakLeastMs &&
              SettingsIni::kBreakLength.most == LineBar::kBreakMostMs);

SettingRow breakLengthRow(QSpinBox* length) {
  return {[length](const StoredSettings& s) { length->setValue(s.ini.integer(SettingsIni::kBreakLength)); },
          [length](StoredSettings& s) { s.ini.set(SettingsIni::kBreakLength, length->value()); }, false};
}

}  // namespace

PortSettingRows portSettingRows(const PortControls& port, const LineBar& line,
                                ConnectionController& connection) {
  return {portNameRow(port.ComPort),
          settingrows::listItem(&S::baudItem, port.BaudRate),
          settingrows::listItem(&S::bitsItem, port.ComBits),
          settingrows::listItem(&S::stopItem, port.ComStopBits),
          autoConnectRow(port.AutoConnect, connection),
          choiceRow(SettingsIni::kParity, line.CBParity),
          choiceRow(SettingsIni::kFlowControl, line.CBFlowControl),
          toggleRow(SettingsIni::kDtrAtOpen, line.BTDTR),
          toggleRow(SettingsIni::kRtsAtOpen, line.BTRTS),
          breakLengthRow(line.BreakLength)};
}
