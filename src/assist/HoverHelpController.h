#pragma once
// HoverHelpController: the help topics in the twelve lines STH1..STH12.
// Resting the pointer for a second on one of twenty-three controls (the
// connection and port buttons, AutoConnect, the packet-time display, the
// log filter, the four send modes, SendAsReconn, the console line, the tail
// and CiklSend; the line bar's parity, flow control, DTR, RTS, Break, break
// length and lamps; the plot's button; the line bar's file and journal buttons) shows that control's topic;
// moving it over the other main buttons, the log views or the panels blanks the lines (the macro panel's own
// background is blanked by the macro help, which also shows the macros' descriptions in the same lines).
// Other controls leave the lines alone.
//
// The countdown is a DwellTimer; the housekeeping tick runs DwellStep()
// every 10 ms while one is counting (countdownStarted starts the tick).
// While the full macro editor is open the topics are held (holdTopics).
// Terminal writes the introduction (OutHelpHelp) at start-up.

#include <QObject>
#include <array>

#include "assist/DwellTimer.h"
#include "assist/HelpTopics.h"
#include "ui/FormViews.h"

class Clock;
class MacroHelpController;
class PointerPosition;
class QWidget;

class HoverHelpController : public QObject {
  Q_OBJECT
 public:
  // It watches the controls in `targets` and writes the lines through the
  // macro help, which owns them.
  HoverHelpController(const HoverTargets& targets, MacroHelpController& macroHelp,
                      const PointerPosition& pointer, const Clock& clock);

  // The introduction, written once while the window is being created.
  void OutHelpHelp() { writeTopic(HelpTopic::OutHelpHelp); }
  void writeTopic(HelpTopic topic);
  // The dwell step of the housekeeping tick: shows the topics whose
  // countdown ended with the pointer at rest, in the order of the topics.
  void DwellStep();
  // A countdown is running: DwellStep has work to do.
  bool counting() const { return m_dwell.busy(); }
  // While the lines hold something being edited, no topic may be written
  // into them: held, the countdowns under way are dropped and no new one
  // starts.
  void holdTopics(bool held);

 signals:
  // The pointer moved over a control with a topic.
  void countdownStarted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static_assert(DwellTimer::kSlots == kControlTopicCount);

  MacroHelpController& m_macroHelp;
  DwellTimer m_dwell;
  bool m_held = false;
  // The control of each topic, in the order of HelpTopic.
  std::array<QWidget*, kControlTopicCount> m_topicControls{};
  // Where the pointer blanks the lines (for the log views, their viewports,
  // which receive the pointer's movements).
  std::array<QWidget*, HoverTargets::kBlankingControls> m_blankingControls{};
};
