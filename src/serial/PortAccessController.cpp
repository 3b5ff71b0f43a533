/*
 * Fills the port chooser from PortList scans and keeps network names across refills. It keeps the
 * chooser's tooltip in step with the field and builds the LineSettings handed to
 * SerialLink::OpenPort. rescanAtStartUp runs the first scan with m_startingUp set, which
 * suppresses the "no ports" notice. It then subscribes followHardware, which refills on hardware
 * changes without disturbing the field; the destructor unsubscribes with an empty callback.
 * selectedNumber throws SettingsError before the link is touched.
 */
#include "serial/PortAccessController.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "platform/PortList.h"
#include "platform/PortPath.h"
#include "serial/LineControlController.h"
#include "serial/PortLabel.h"
#include "serial/SerialLink.h"
#include "ui/PortChoices.h"
#include "ui/TopBar.h"

namespace {
constexpr int kFallbackPorts = 9;
// The chooser's own hint, while its field is empty.
const QString kChooserHint = QStringLiteral("Port");

// Reads the selected item's text, not the edit field's text. With no item selected the text is
// empty, so it throws.
int selectedNumber(const QComboBox* list) {
  const QString text = list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : QString();
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok)
    throw SettingsError(QCoreApplication::translate("PortAccessController", "\"%1\" не является целым числом")
                            .arg(text)
                            .toStdString());
  return value;
}

// The rate to connect with: a number typed into the field is used as it
// stands (the port refuses what it cannot do); otherwise the selected item.
int baudRate(const QComboBox* list) {
  bool ok = false;
  // " 57600 " is trimmed and used as 57600; "abc" or "0" falls back to the selected item.
  const int typed = list->currentText().trimmed().toInt(&ok);
  if (ok && typed > 0) return typed;
  return selectedNumber(list);
}
}  // namespace

PortAccessController::PortAccessController(PortControls& port, const LineControlController& line,
                                           QWidget& window, SerialLink& link, PortList& ports,
                                           Notifier& notifier)
    : m_port(port), m_line(line), m_window(window), m_link(link), m_ports(ports), m_notifier(notifier) {
  connect(m_port.BTRescan, &QPushButton::clicked, this, &PortAccessController::BTRescanClick);
  connect(m_port.ComPort, &QComboBox::currentTextChanged, this, &PortAccessController::showFieldHint);
}

PortAccessController::~PortAccessController() {
  m_ports.followChanges({});
}

void PortAccessController::RescanPorts() {
  const PortListing listing = m_ports.scan();
  const bool found = !listing.ports.empty();
  // At start-up an empty scan stays silent, but the COM fallback is still filled in.
  if (!found && !m_startingUp) {
    m_notifier.message(&m_window, ":-(");
    m_notifier.message(
        &m_window,
        QCoreApplication::translate("PortAccessController",
                                    "Запустите программу от имени администратора или выберите порт вручную"));
  }
  fill(listing);
  if (found) {
    m_port.ComPort->setCurrentIndex(0);
    return;
  }
  // With only fallback names listed, no item is preselected and the field is cleared.
  m_port.ComPort->setCurrentIndex(-1);
  m_port.ComPort->clearEditText();
}

void PortAccessController::fill(const PortListing& listing) {
  QComboBox* chooser = m_port.ComPort;
  // Names on the network are not the system's to list: one typed into the
  // field or already among the items stays an item.
  QStringList network;
  // Local device names are skipped because the scan lists them itself; duplicates are added once.
  const auto keepNetworkName = [&network](const QString& name) {
    if (!name.isEmpty() && portKind(Cp1251::fromUnicode(name)) != PortKind::LocalDevice &&
        !network.contains(name))
      network << name;
  };
  // The names are collected before clear() erases the items and the edit text.
  for (int i = 0; i < chooser->count(); ++i) keepNetworkName(chooser->itemText(i));
  keepNetworkName(chooser->currentText());

  chooser->clear();
  chooser->clearEditText();
  for (const PortEntry& port : listing.ports) {
    const QString label = Cp1251::toUnicode(portLabel(port));
    const std::string details = portDetails(port);
    portchoices::add(chooser, Cp1251::toUnicode(port.name), label,
                     details.empty() ? label : label + "\n" + Cp1251::toUnicode(details));
  }
  if (listing.ports.empty())
    for (int n = 1; n <= kFallbackPorts; ++n) portchoices::add(chooser, QStringLiteral("COM%1").arg(n));
  for (const QString& name : network) portchoices::add(chooser, name);
  portchoices::fitOpenList(chooser);
  showFieldHint();
}

void PortAccessController::followHardware() {
  QComboBox* chooser = m_port.ComPort;
  const QString shown = chooser->currentText();
  // fill clears the edit text, so the text and the cursor position are saved here and restored
  // afterwards.
  const int cursor = chooser->lineEdit()->cursorPosition();
  fill(m_ports.scan());
  chooser->setCurrentText(shown);
  chooser->lineEdit()->setCursorPosition(cursor);
  showFieldHint();
}

void PortAccessController::showFieldHint() {
  QComboBox* chooser = m_port.ComPort;
  const QString shown = chooser->currentText();
  const int item = portchoices::find(chooser, shown);
  const QString itemHint = item >= 0 ? chooser->itemData(item, Qt::ToolTipRole).toString() : QString();
  // The listed item's tooltip comes first, then the typed text, then kChooserHint when the field
  // is empty.
  chooser->setToolTip(!itemHint.isEmpty() ? itemHint : shown.isEmpty() ? kChooserHint : shown);
}

void PortAccessController::rescanAtStartUp(bool settingsApplied) {
  const QString shown = m_port.ComPort->currentText();
  // Decided before RescanPorts, which selects the first port or clears the field.
  const bool keep = settingsApplied || !shown.isEmpty();
  m_startingUp = true;
  RescanPorts();
  m_startingUp = false;
  if (keep) m_port.ComPort->setCurrentText(shown);
  // Changes are followed only after the first scan has filled the list.
  m_ports.followChanges([this] { followHardware(); });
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
  // The stop-bit list's index is used as the code.
  settings.stopBitsCode = stopItem >= 0 ? stopItem : m_link.PortConfig().stopBitsCode;
  m_line.chooseFraming(settings);

  if (name.empty())
    m_notifier.message(&m_window, QCoreApplication::translate("PortAccessController", "Выбери порт!"));
  return m_link.OpenPort(name, settings);
}

void PortAccessController::ClosePort() {
  m_link.ClosePort();
}
