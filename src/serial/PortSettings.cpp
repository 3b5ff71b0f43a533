#include "serial/PortSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QString>

#include "platform/Cp1251.h"
#include "serial/ConnectionController.h"
#include "ui/TopBar.h"

namespace {

using S = ConfigTerminal::TerminalSettings;

SettingRow portNameRow(QComboBox* chooser) {
  return {[=](const StoredSettings& s) {
            const QString whole = QString::fromStdString(s.ini.text(SettingsIni::kPortName));
            const bool keep = SettingsIni::keepsWholeName(s.record.portName, Cp1251::fromUnicode(whole));
            chooser->setCurrentText(keep ? whole : Cp1251::toUnicode(s.record.portName));
          },
          [=](StoredSettings& s) {
            const QString name = chooser->currentText();
            s.record.portName = Cp1251::fromUnicode(name);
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

}  // namespace

PortSettingRows portSettingRows(const PortControls& port, ConnectionController& connection) {
  return {portNameRow(port.ComPort), settingrows::listItem(&S::baudItem, port.BaudRate),
          settingrows::listItem(&S::bitsItem, port.ComBits),
          settingrows::listItem(&S::stopItem, port.ComStopBits),
          autoConnectRow(port.AutoConnect, connection)};
}
