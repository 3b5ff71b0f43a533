#pragma once
// LineControlController: the line bar (ui/LineBar): parity and flow control,
// the DTR and RTS toggles, the break and the lamps of the modem lines.
//
// Parity and flow control are part of the line settings: every open takes
// them (chooseFraming, asked by the port access), and a change while the
// link is Open is applied at once; a device that refuses it keeps the
// settings it had, the list shows them again and the user is told why.
// The toggles show what the program drives on DTR and RTS and are the
// user's choice for every open: each time the link becomes Open (Connect
// or the supervisor's reopen) both lines are set as the toggles stand.
// The lamps follow the device's CTS, DSR, DCD and RI through the port's
// watch, which waits in the driver, so a quiet line costs nothing.
//
// The toggles, Break and the lamps work only while the link is Open;
// otherwise they are greyed. A port without a line (a pseudo-terminal) says
// so at the open's first request: that control stays greyed until the next
// open, with the port's reason as its hint, and is not asked again. No
// message box for it: the user did not ask for anything that failed.

#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <string>

#include "core/Signal.h"
#include "platform/SerialPort.h"

class Notifier;
class SerialLink;
class QWidget;
struct LineBar;
enum class LinkState;

class LineControlController : public QObject {
  Q_OBJECT
 public:
  // `window` is where its notices open.
  LineControlController(LineBar& bar, QWidget& window, SerialLink& link, Notifier& notifier);
  ~LineControlController() override;

  // The parity and flow control chosen, put into the settings of an open.
  void chooseFraming(LineSettings& settings) const;

  void CBParityChange();
  void CBFlowControlChange();
  void BTDTRClick();
  void BTRTSClick();
  void BTBreakClick();
  // The break length the bar sets, in ms; also what a bare [BREAK] in a
  // command sends.
  int breakMs() const;

 signals:
  // The user (or the settings at start-up) set another break length.
  void breakLengthChanged(int ms);

 private:
  void linkStateChanged(LinkState state);
  // The link has just become Open: the lines as chosen, the lamps watched.
  void portOpened();
  // The link is no longer Open: everything that needs it greyed.
  void portLeft();
  void showLines(const ModemLines& lines);
  // Applies the framing the lists show to the open link; a refusal puts
  // the lists back to what the link keeps.
  void reframe();
  void showFraming(const LineSettings& settings);
  // A line request answered: true when done. Unsupported greys `controls`
  // with the reason; failed tells the user when `tell` says so.
  bool answered(const PortAnswer& answer, std::initializer_list<QWidget*> controls, const std::string& what,
                const std::string& action, bool tell);
  void setLive(QWidget* control, bool live);
  // What works only while Open: DTR, RTS, Break and the lamps.
  std::array<QWidget*, 4> lineControls() const;

  LineBar& m_bar;
  QWidget& m_window;
  SerialLink& m_link;
  Notifier& m_notifier;
  // Each control's own hint, given back when a port can serve it again.
  std::map<QWidget*, QString> m_hints;
  Subscription m_linkState;
};
