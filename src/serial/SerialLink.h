#pragma once
// SerialLink: the one serial port of the program, its line settings and the
// state of the connection.
//
// The link owns its port. Each OpenPort lets the port held from before go
// and has the PortFactory make a new one from the name the user typed or
// picked, so the kind of port follows the name. Until the first open, and
// whenever a name made no port, port() is a stand-in that holds nothing.
//
// The state, published on stateChanged at every change:
//   Closed           the user has not connected, or has disconnected
//   Opening          an open is under way (the user's Connect or a reopen;
//                    a port on the network stays here while it connects)
//   Open             open and configured; the only state PortOpen() is on in
//   Lost             the port dropped out while the user wanted it
//   WaitingToReopen  the supervisor's last reopen failed; it tries again
// Closed -> Opening -> Open or back to Closed (a failed Connect);
// Open -> Lost (dropOut); Lost or WaitingToReopen -> Opening -> Open or
// WaitingToReopen (a reopen); WaitingToReopen -> Lost when the supervision
// stops; any state -> Closed on the user's Disconnect.
// A refused configuration leaves the device held but not open; the next
// OpenPort releases it first. The last settings applied stay in PortConfig.
// Called by the connection controller; the port chooser's colours, the
// supervisor and the send path read the state; the send and receive paths
// use port() while PortOpen is on.

#include <memory>
#include <string>

#include "core/Signal.h"
#include "platform/SerialPort.h"

class PortFactory;
class Sleeper;

enum class LinkState { Closed, Opening, Open, Lost, WaitingToReopen };

class SerialLink {
 public:
  SerialLink(PortFactory& factory, Sleeper& sleeper);
  ~SerialLink();
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  // Opens the port `name` stands for with the given settings. True when
  // open and configured. A port on the network connects from the event
  // loop: the link stays Opening, and stateChanged tells how it ended
  // (Open, or the state a failure leaves, with lastFailure()).
  bool OpenPort(const std::string& name, const LineSettings& settings);
  // New line settings for the open link, applied at once. When the device
  // refuses them, the settings in force before are put back, so the link
  // stays Open as it was, and the answer says why. Not Open: nothing is
  // applied and the answer fails (EBADF).
  PortAnswer reconfigure(const LineSettings& settings);
  // The user's Disconnect: abandons what the send path still has (through
  // `closing`), discards unread input and closes the port if it is open.
  // The link is Closed afterwards, whatever it was.
  void ClosePort();
  // True while the link is open and the port's liveness check says it
  // still works.
  bool probe();
  // The supervisor found an open link dead: the port is let go as by
  // ClosePort and the link is Lost. Does nothing unless Open.
  void dropOut();
  // The supervision has stopped while waiting to reopen: Lost.
  void stopReopening();

  LinkState state() const { return m_state; }
  bool PortOpen() const { return m_state == LinkState::Open; }
  // The user has connected and not disconnected since, whether or not the
  // port is open right now.
  bool connectionWanted() const;
  const LineSettings& PortConfig() const { return m_config; }
  // Why the last OpenPort failed: the port's own account, or the name's
  // when it made no port; Step::None after a success.
  const PortFailure& lastFailure() const { return m_failure; }
  SerialPort& port() { return *m_port; }

  // Just before the link lets a held device go (ClosePort, dropOut, or a
  // new open releasing it), while its output can still be counted: the
  // send path abandons what has not gone out.
  Signal<> closing;
  // Every change of state(), with the new state.
  Signal<LinkState> stateChanged;

 private:
  void setState(LinkState state);
  // Where a failed open leaves the link.
  LinkState failedState() const;
  // Lets an open port go: the closing notice, unread input dropped, closed.
  void release();

  PortFactory& m_factory;
  Sleeper& m_sleeper;
  std::unique_ptr<SerialPort> m_port;
  LineSettings m_config;
  PortFailure m_failure;
  LinkState m_state = LinkState::Closed;
  // The state an open under way started from.
  LinkState m_openedFrom = LinkState::Closed;
  // Counts the opens, so that the answer of an abandoned one is ignored.
  unsigned m_attempt = 0;
};
