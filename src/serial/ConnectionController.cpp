#include "serial/ConnectionController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "serial/OpenFailureText.h"
#include "serial/PortAccessController.h"
#include "serial/SerialLink.h"
#include "ui/Colors.h"
#include "ui/TopBar.h"
#include "ui/WidgetColors.h"

namespace {
// A device that has just come back (a board rebooting after its USB port
// reappeared) gets this long before the program talks to it; it is heard
// meanwhile.
constexpr int kSettleAfterReconnectMs = 2000;

// Keeps the Connect button disabled while its handler runs, so a message box
// opened by the handler cannot lead to a second click; enabled on every path
// but one: while a connection over the network is still being made, the
// button waits for its outcome.
class ButtonDisabled {
 public:
  ButtonDisabled(QPushButton* button, const bool& connecting) : m_button(button), m_connecting(connecting) {
    m_button->setEnabled(false);
  }
  ~ButtonDisabled() { m_button->setEnabled(!m_connecting); }

 private:
  QPushButton* m_button;
  const bool& m_connecting;
};
}  // namespace

ConnectionController::ConnectionController(PortControls& port, QWidget& window, PortAccessController& access,
                                           SerialLink& link, Notifier& notifier)
    : m_port(port),
      m_window(window),
      m_checkConnect(new QTimer(this)),
      m_settle(new QTimer(this)),
      m_access(access),
      m_link(link),
      m_notifier(notifier),
      m_shown(link.state()),
      m_linkState(link.stateChanged.connect([this](LinkState state) { showLinkState(state); })) {
  m_checkConnect->setObjectName("CheckConnect");
  m_checkConnect->setInterval(1000);
  m_checkConnect->setTimerType(Qt::CoarseTimer);
  connect(m_port.BTConnect, &QPushButton::clicked, this, &ConnectionController::BTConnectClick);
  connect(m_port.AutoConnect, &QCheckBox::clicked, this, &ConnectionController::AutoConnectClick);
  connect(m_checkConnect, &QTimer::timeout, this, &ConnectionController::CheckConnectTimer);
  m_settle->setSingleShot(true);
  m_settle->setInterval(kSettleAfterReconnectMs);
  connect(m_settle, &QTimer::timeout, this, [this] {
    if (m_link.PortOpen()) sendOnConnect();
  });
  connect(m_port.AutoConnect, &QCheckBox::toggled, this, &ConnectionController::superviseConnection);
  superviseConnection();
}

ConnectionController::~ConnectionController() = default;

void ConnectionController::focusConnectButton() {
  m_port.BTConnect->setFocus();
}

void ConnectionController::superviseConnection() {
  const bool supervise = m_port.AutoConnect->isChecked();
  if (supervise && !m_checkConnect->isActive()) m_checkConnect->start();
  if (!supervise && m_checkConnect->isActive()) m_checkConnect->stop();
}

int ConnectionController::ConnectRequested() const {
  return m_link.connectionWanted() ? 1 : 0;
}

void ConnectionController::BTConnectClick() {
  ButtonDisabled busy(m_port.BTConnect, m_connecting);
  if (!m_link.connectionWanted()) {
    const std::optional<bool> opened = openPort();
    if (!opened) return;
    if (m_link.state() == LinkState::Opening) {
      m_connecting = true;
      return;
    }
    connectFinished(*opened);
    return;
  }
  m_access.ClosePort();
  setLocked(false);
  m_port.BTConnect->setText(QStringLiteral("Connect"));
}

void ConnectionController::connectTo(const QString& name, const QString& baud) {
  if (m_link.connectionWanted() || m_connecting) return;
  m_port.ComPort->setCurrentText(name);
  if (!baud.isEmpty()) {
    const int item = m_port.BaudRate->findText(baud);
    if (item >= 0)
      m_port.BaudRate->setCurrentIndex(item);
    else
      m_port.BaudRate->setEditText(baud);
  }
  BTConnectClick();
}

void ConnectionController::connectFinished(bool opened) {
  if (opened) {
    setLocked(true);
    m_port.BTConnect->setText(QStringLiteral("Disconnect"));
    sendOnConnect();
  } else if (!m_port.ComPort->currentText().isEmpty()) {
    PortFailure failure = m_link.lastFailure();
    // The path is the chooser's text in the program's single-byte coding.
    failure.path = Cp1251::toUnicode(failure.path).toStdString();
    m_notifier.message(&m_window, QString::fromStdString(openFailureText(failure)));
  }
}

void ConnectionController::reopenFinished() {
  m_settle->start();
}

void ConnectionController::openSettled() {
  // Run from the event loop, after every listener of the link has heard of
  // the new state; the link may have moved on meanwhile.
  const bool opened = m_link.PortOpen();
  if (std::exchange(m_connecting, false)) {
    m_port.BTConnect->setEnabled(true);
    connectFinished(opened);
  }
  if (std::exchange(m_reopening, false) && opened) reopenFinished();
}

void ConnectionController::AutoConnectClick() {
  if (m_port.AutoConnect->isChecked())
    m_notifier.message(
        &m_window, QCoreApplication::translate(
                       "ConnectionController",
                       "При включенном режиме AutoConnect в некоторых драйверах COM-порта возможны глюки!"));
}

void ConnectionController::CheckConnectTimer() {
  // A connection over the network is still being made: its outcome decides.
  if (m_link.state() == LinkState::Opening) return;
  const bool alive = m_link.probe();
  const bool supervising = m_port.AutoConnect->isChecked();
  if (!alive) m_link.dropOut();
  if (!supervising) {
    // Nobody reopens it now: a link waiting for that is simply lost (red).
    m_link.stopReopening();
    return;
  }
  if (m_link.state() == LinkState::Closed) {
    paintLinkColour(LinkState::Closed);
    return;
  }
  if (alive) return;

  // Green or yellow comes with the link's new state.
  const std::optional<bool> reopened = openPort();
  if (m_link.state() == LinkState::Opening) {
    m_reopening = true;
    return;
  }
  if (!reopened || !*reopened) return;
  reopenFinished();
}

std::optional<bool> ConnectionController::openPort() {
  try {
    return m_access.OpenPort();
  } catch (const SettingsError& e) {
    m_notifier.error(&m_window, QString::fromUtf8(e.what()));
    return std::nullopt;
  }
}

void ConnectionController::setLocked(bool locked) {
  for (QWidget* control : {static_cast<QWidget*>(m_port.ComPort), static_cast<QWidget*>(m_port.BaudRate),
                           static_cast<QWidget*>(m_port.BTRescan), static_cast<QWidget*>(m_port.ComBits),
                           static_cast<QWidget*>(m_port.ComStopBits)})
    control->setEnabled(!locked);
}

void ConnectionController::showLinkState(LinkState state) {
  // A link that left Open (a Disconnect, a drop) ends the wait after a
  // reopen: the next open starts its own.
  if (state != LinkState::Open) m_settle->stop();
  if (state != LinkState::Opening && (m_connecting || m_reopening))
    QTimer::singleShot(0, this, &ConnectionController::openSettled);
  if (state == LinkState::Opening || state == m_shown) return;
  paintLinkColour(state);
}

void ConnectionController::paintLinkColour(LinkState state) {
  m_shown = state;
  switch (state) {
    case LinkState::Closed:
      setBackgroundColor(m_port.ComPort, colors::windowBackground());
      break;
    case LinkState::Open:
      setBackgroundColor(m_port.ComPort, colors::green());
      break;
    case LinkState::WaitingToReopen:
      setBackgroundColor(m_port.ComPort, colors::yellow());
      break;
    case LinkState::Lost:
      setBackgroundColor(m_port.ComPort, colors::red());
      break;
    case LinkState::Opening:
      break;
  }
}

void ConnectionController::sendOnConnect() {
  emit CheckSendDataAftConnect();
}
