#include "serial/PortAccessController.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "platform/PortList.h"
#include "serial/SerialLink.h"
#include "ui/TopBar.h"

namespace {
constexpr int kFallbackPorts = 9;

int selectedNumber(const QComboBox* list) {
  const QString text = list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : QString();
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) throw SettingsError("\"" + text.toStdString() + "\" не является целым числом");
  return value;
}

// The rate to connect with: a number typed into the field is used as it
// stands (the port refuses what it cannot do); otherwise the selected item.
int baudRate(const QComboBox* list) {
  bool ok = false;
  const int typed = list->currentText().trimmed().toInt(&ok);
  if (ok && typed > 0) return typed;
  return selectedNumber(list);
}
}  // namespace

PortAccessController::PortAccessController(PortControls& port, QWidget& window, SerialLink& link,
                                           PortList& ports, Notifier& notifier)
    : m_port(port), m_window(window), m_link(link), m_ports(ports), m_notifier(notifier) {
  connect(m_port.BTRescan, &QPushButton::clicked, this, &PortAccessController::BTRescanClick);
}

void PortAccessController::RescanPorts() {
  QComboBox* chooser = m_port.ComPort;
  chooser->clear();
  chooser->clearEditText();

  const PortListing listing = m_ports.scan();
  const bool found = !listing.ports.empty();
  if (!found && !m_startingUp) {
    m_notifier.message(&m_window, ":-(");
    m_notifier.message(&m_window, "Запустите программу от имени администратора или выберите порт вручную");
  }
  for (const PortEntry& port : listing.ports) {
    chooser->addItem(Cp1251::toUnicode(port.name));
    if (!port.description.empty())
      chooser->setItemData(chooser->count() - 1, Cp1251::toUnicode(port.description), Qt::ToolTipRole);
  }
  if (found) {
    chooser->setCurrentIndex(0);
    return;
  }
  for (int n = 1; n <= kFallbackPorts; ++n) chooser->addItem(QStringLiteral("COM%1").arg(n));
  chooser->setCurrentIndex(-1);
  chooser->clearEditText();
}

void PortAccessController::rescanAtStartUp(bool settingsApplied) {
  const QString shown = m_port.ComPort->currentText();
  const bool keep = settingsApplied || !shown.isEmpty();
  m_startingUp = true;
  RescanPorts();
  m_startingUp = false;
  if (keep) m_port.ComPort->setCurrentText(shown);
}

void PortAccessController::BTRescanClick() {
  RescanPorts();
}

bool PortAccessController::OpenPort() {
  const std::string name = Cp1251::fromUnicode(m_port.ComPort->currentText());
  LineSettings settings;
  settings.baudRate = baudRate(m_port.BaudRate);
  settings.dataBits = selectedNumber(m_port.ComBits);
  // With no stop-bit item selected, the code of the last open that reached
  // the device is used again.
  const int stopItem = m_port.ComStopBits->currentIndex();
  settings.stopBitsCode = stopItem >= 0 ? stopItem : m_link.PortConfig().stopBitsCode;

  if (name.empty()) m_notifier.message(&m_window, "Выбери порт!");
  return m_link.OpenPort(name, settings);
}

void PortAccessController::ClosePort() {
  m_link.ClosePort();
}
