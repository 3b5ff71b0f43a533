#pragma once
// ConnectionController: the Connect/Disconnect button, the AutoConnect
// supervision and the link colour of the port chooser.
//
// The state of the connection is the link's (SerialLink::state()); this
// controller drives it and shows it. ConnectRequested is the user's wish
// (1 from a successful Connect until Disconnect), not the state of the port:
// it stays 1 while the device has dropped out and the supervisor tries to
// reopen it once a second. The port chooser's colour follows the link's
// state: green Open, yellow WaitingToReopen, red Lost (dropped with the
// supervision off), the system colour Closed.
// While connected the port and line-setting controls are locked. A port on
// the network connects from the event loop: the Connect button waits
// (disabled) for the outcome, and the supervisor does not try again while a
// connection is being made. After a reopen the program waits a while
// before it sends anything (a board that has just come back is rebooting),
// with the window and the receive path live: what the board prints then
// is read and shown.

#include <QObject>
#include <functional>
#include <optional>

#include "core/Signal.h"

class Notifier;
class PortAccessController;
class SerialLink;
class QTimer;
class QWidget;
struct PortControls;
enum class LinkState;

class ConnectionController : public QObject {
  Q_OBJECT
 public:
  // `window` is where its notices open.
  ConnectionController(PortControls& port, QWidget& window, PortAccessController& access, SerialLink& link,
                       Notifier& notifier);
  ~ConnectionController() override;

  void BTConnectClick();
  // The command line's port: `name` goes into the chooser, `baud` (when not
  // empty) into the rate, and Connect is pressed, as the user would.
  void connectTo(const QString& name, const QString& baud);
  void AutoConnectClick();
  void CheckConnectTimer();
  // Start-up: the focus starts on Connect.
  void focusConnectButton();
  // The supervisor, CheckConnect: it runs exactly while AutoConnect is ticked.
  QTimer* checkConnectTimer() { return m_checkConnect; }
  // The wait after a reopen, before the send on connect.
  QTimer* settleTimer() { return m_settle; }

  // The user's wish: 1 from a successful Connect until Disconnect.
  int ConnectRequested() const;

 signals:
  // After every successful connection or reconnection; the send modes
  // decide whether something goes out (SendAsReconn).
  void CheckSendDataAftConnect();

 private:
  // The open's result; nothing when a line-setting list had no item selected
  // (already reported in the error box).
  std::optional<bool> openPort();
  void setLocked(bool locked);
  // What the user's Connect ends in: locked and "Disconnect", or the reason.
  void connectFinished(bool opened);
  // A reopen by the supervisor has succeeded.
  void reopenFinished();
  // A connection over the network has been made or has failed.
  void openSettled();
  void sendOnConnect();
  void superviseConnection();
  // The link's state has changed: the port chooser shows it.
  void showLinkState(LinkState state);
  void paintLinkColour(LinkState state);

  PortControls& m_port;
  QWidget& m_window;
  QTimer* m_checkConnect;
  QTimer* m_settle;
  PortAccessController& m_access;
  SerialLink& m_link;
  Notifier& m_notifier;
  // The settled state whose colour the chooser shows. An open that ends
  // where it started (a failed Connect, a failed reopen) repaints nothing.
  LinkState m_shown;
  Subscription m_linkState;
  // The user's Connect, or the supervisor's reopen, waits for a connection
  // over the network to be made.
  bool m_connecting = false;
  bool m_reopening = false;
};
