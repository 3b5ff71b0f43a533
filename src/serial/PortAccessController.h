#pragma once
// PortAccessController: the port chooser and the line-setting lists. It
// fills ComPort from the system's port list (falling back to COM1..COM9 and,
// outside start-up, telling the user why), each port with what identifies
// it (serial/PortLabel), and from the start-up scan on follows the list as
// ports come and go, keeping the field as it stands. It opens the port with the
// settings selected in BaudRate, ComBits and ComStopBits and the parity and
// flow control of the line bar. The connection
// controller is its only caller for OpenPort/ClosePort.

#include <QObject>
#include <stdexcept>
#include <string>

class LineControlController;
class Notifier;
class PortList;
struct PortListing;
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
  // Parity and flow control come from the line bar's owner.
  PortAccessController(PortControls& port, const LineControlController& line, QWidget& window,
                       SerialLink& link, PortList& ports, Notifier& notifier);
  ~PortAccessController() override;

  void RescanPorts();
  // The start-up rescan, which runs after the window's first paint: the
  // same, but it tells the user nothing, and the name the settings put into
  // the chooser stays (settingsApplied), as it would had the scan come
  // first; so does one typed meanwhile. Only an empty chooser without
  // settings shows the first port found. From then on the list follows
  // the system's.
  void rescanAtStartUp(bool settingsApplied);
  void BTRescanClick();
  // True when the port is open and configured. Throws SettingsError when a
  // line-setting list has no item selected.
  bool OpenPort();
  void ClosePort();

 private:
  // The chooser's items from `listing` (COM1..COM9 when it is empty), with
  // the network names it held; the field is left empty.
  void fill(const PortListing& listing);
  // Ports came or went: the items change, the field stays as it is.
  void followHardware();
  // The hint over the field: the listed port's details, the whole of a
  // name that is not listed, the chooser's own hint while it is empty.
  void showFieldHint();

  PortControls& m_port;
  const LineControlController& m_line;
  QWidget& m_window;
  SerialLink& m_link;
  PortList& m_ports;
  Notifier& m_notifier;
  // On while start-up rescans the ports: the rescan then tells nothing.
  bool m_startingUp = false;
};
