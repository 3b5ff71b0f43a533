#pragma once
// HousekeepingController: keeps a few things in step. The connection
// supervisor runs exactly while AutoConnect is ticked, the history
// drop-down is as wide as the console line, the log window is emptied once
// it holds more than 10000 lines, the clock label shows the time of day, the
// period timer runs again while cyclic sending from a file is on in the
// period mode, and the hover help's countdowns are run.
//
// Each duty is done when what it depends on changes (a tick box, a resize,
// an append, the next second on the clock), so an idle program sleeps. The
// 10 ms housekeeping tick CustomFunctions runs only while a hover-help
// countdown does; every tick does the whole pass, which changes nothing that
// is already in step.

#include <QObject>
#include <QString>
#include <QTimer>

class Clock;
class HoverHelpController;
class TForm1;

class HousekeepingController : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxLogLines = 10000;

  HousekeepingController(TForm1& form, Clock& clock, HoverHelpController& hoverHelp);

  // Brings everything in step; from then on the changes keep it so.
  void keepInStep();
  // The housekeeping tick: the whole pass, then the hover help's countdowns.
  void CustomFunctionsTimer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void superviseConnection();
  void followConsoleWidth();
  void limitLog();
  void showTime();
  void keepCyclicPeriod();

  TForm1& m_form;
  Clock& m_clock;
  HoverHelpController& m_hoverHelp;
  // Fires just after the clock's next second.
  QTimer m_secondTimer;
  bool m_limitPending = false;
  bool m_widthPending = false;
};
