#include "serial/ConnectionController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "platform/Sleeper.h"
#include "serial/OpenFailureText.h"
#include "serial/PortAccessController.h"
#include "serial/SerialLink.h"
#include "ui/Colors.h"
#include "ui/TForm1.h"
#include "ui/WidgetColors.h"

namespace {
// A device that has just come back (a board rebooting after its USB port
// reappeared) gets this long before the program talks to it.
constexpr int kSettleAfterReconnectMs = 2000;

// Keeps the Connect button disabled while its handler runs, so a message box
// opened by the handler cannot lead to a second click; enabled on every path.
class ButtonDisabled {
 public:
  explicit ButtonDisabled(QPushButton* button) : m_button(button) { m_button->setEnabled(false); }
  ~ButtonDisabled() { m_button->setEnabled(true); }

 private:
  QPushButton* m_button;
};
}  // namespace

ConnectionController::ConnectionController(TForm1& form, PortAccessController& access, SerialLink& link,
                                           Sleeper& sleeper, Notifier& notifier)
    : m_form(form),
      m_access(access),
      m_link(link),
      m_sleeper(sleeper),
      m_notifier(notifier),
      m_shown(link.state()),
      m_linkState(link.stateChanged.connect([this](LinkState state) { showLinkState(state); })) {
  connect(m_form.BTConnect, &QPushButton::clicked, this, &ConnectionController::BTConnectClick);
  connect(m_form.AutoConnect, &QCheckBox::clicked, this, &ConnectionController::AutoConnectClick);
  connect(m_form.CheckConnect, &QTimer::timeout, this, &ConnectionController::CheckConnectTimer);
}

int ConnectionController::ConnectRequested() const {
  return m_link.connectionWanted() ? 1 : 0;
}

void ConnectionController::BTConnectClick() {
  ButtonDisabled busy(m_form.BTConnect);
  if (!m_link.connectionWanted()) {
    const std::optional<bool> opened = openPort();
    if (!opened) return;
    if (*opened) {
      setLocked(true);
      m_form.BTConnect->setText(QStringLiteral("Disconnect"));
      sendOnConnect();
    } else if (!m_form.ComPort->currentText().isEmpty()) {
      PortFailure failure = m_link.lastFailure();
      // The path is the chooser's text in the program's single-byte coding.
      failure.path = Cp1251::toUnicode(failure.path).toStdString();
      m_notifier.message(&m_form, QString::fromStdString(openFailureText(failure)));
    }
    return;
  }
  m_access.ClosePort();
  setLocked(false);
  m_form.BTConnect->setText(QStringLiteral("Connect"));
}

void ConnectionController::AutoConnectClick() {
  if (m_form.AutoConnect->isChecked())
    m_notifier.message(&m_form,
                       "При включенном режиме AutoConnect в некоторых драйверах COM-порта возможны глюки!");
}

void ConnectionController::CheckConnectTimer() {
  const bool alive = m_link.probe();
  const bool supervising = m_form.AutoConnect->isChecked();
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
  if (!reopened || !*reopened) return;
  m_sleeper.sleepMs(kSettleAfterReconnectMs);
  sendOnConnect();
}

std::optional<bool> ConnectionController::openPort() {
  try {
    return m_access.OpenPort();
  } catch (const SettingsError& e) {
    m_notifier.error(&m_form, QString::fromUtf8(e.what()));
    return std::nullopt;
  }
}

void ConnectionController::setLocked(bool locked) {
  for (QWidget* control : {static_cast<QWidget*>(m_form.ComPort), static_cast<QWidget*>(m_form.BaudRate),
                           static_cast<QWidget*>(m_form.BTRescan), static_cast<QWidget*>(m_form.ComBits),
                           static_cast<QWidget*>(m_form.ComStopBits)})
    control->setEnabled(!locked);
}

void ConnectionController::showLinkState(LinkState state) {
  if (state == LinkState::Opening || state == m_shown) return;
  paintLinkColour(state);
}

void ConnectionController::paintLinkColour(LinkState state) {
  m_shown = state;
  switch (state) {
    case LinkState::Closed:
      setBackgroundColor(m_form.ComPort, colors::windowBackground());
      break;
    case LinkState::Open:
      setBackgroundColor(m_form.ComPort, colors::green());
      break;
    case LinkState::WaitingToReopen:
      setBackgroundColor(m_form.ComPort, colors::yellow());
      break;
    case LinkState::Lost:
      setBackgroundColor(m_form.ComPort, colors::red());
      break;
    case LinkState::Opening:
      break;
  }
}

void ConnectionController::sendOnConnect() {
  if (m_form.SendAsReconn->isChecked()) emit CheckSendDataAftConnect();
}
