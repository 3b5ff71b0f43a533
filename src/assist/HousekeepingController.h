#pragma once
// HousekeepingController: the clock label shows the time of day, and the
// hover help's countdowns are run. The other duties the window once had
// polled for belong to their owners, which follow their own changes: the
// connection supervisor (ConnectionController), the history drop-down's
// width (ConsoleController), the log's line limit (LogView) and the period
// timer of a cyclic run (SendModeController).
//
// The clock label changes with the next second on the clock, so an idle
// program sleeps. The 10 ms housekeeping tick CustomFunctions runs only
// while a hover-help countdown does. It owns the clock label (ui/LogPanel).

#include <QObject>
#include <QString>
#include <QTimer>

class Clock;
class HoverHelpController;
struct ClockLabel;

class HousekeepingController : public QObject {
  Q_OBJECT
 public:
  HousekeepingController(ClockLabel& clockLabel, Clock& clock, HoverHelpController& hoverHelp);

  // Brings the clock label in step; from then on the clock keeps it so.
  void keepInStep();
  // The housekeeping tick: the clock label, then the hover help's countdowns.
  void CustomFunctionsTimer();
  QTimer* tickTimer() { return m_customFunctions; }

 private:
  void showTime();

  ClockLabel& m_clockLabel;
  Clock& m_clock;
  HoverHelpController& m_hoverHelp;
  // CustomFunctions, the 10 ms tick.
  QTimer* m_customFunctions;
  // Fires just after the clock's next second.
  QTimer m_secondTimer;
};
