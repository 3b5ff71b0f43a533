#pragma once
// PortAccessController: the port chooser and the line-setting lists. It
// fills ComPort from the system's port list (falling back to COM1..COM9 and,
// outside start-up, telling the user why), and opens the port with the
// settings selected in BaudRate, ComBits and ComStopBits. The connection
// controller is its only caller for OpenPort/ClosePort.

#include <QObject>
#include <stdexcept>
#include <string>

class Notifier;
class PortList;
class SerialLink;
class QWidget;
struct PortControls;

// A line-setting list with no item selected: its text is not a number. The
// caller shows it in the error box; nothing has been touched.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PortAccessController : public QObject {
  Q_OBJECT
 public:
  // `window` is where its notices open.
  PortAccessController(PortControls& port, QWidget& window, SerialLink& link, PortList& ports,
                       Notifier& notifier);

  void RescanPorts();
  // The start-up rescan, which runs after the window's first paint: the
  // same, but it tells the user nothing, and the name the settings put into
  // the chooser stays (settingsApplied), as it would had the scan come
  // first; so does one typed meanwhile. Only an empty chooser without
  // settings shows the first port found.
  void rescanAtStartUp(bool settingsApplied);
  void BTRescanClick();
  // True when the port is open and configured. Throws SettingsError when a
  // line-setting list has no item selected.
  bool OpenPort();
  void ClosePort();

 private:
  PortControls& m_port;
  QWidget& m_window;
  SerialLink& m_link;
  PortList& m_ports;
  Notifier& m_notifier;
  // On while start-up rescans the ports: the rescan then tells nothing.
  bool m_startingUp = false;
};
