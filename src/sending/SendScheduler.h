#pragma once
// SendScheduler: the send mode and what it sends without a key press.
// Toolkit-free: the controller reads the controls and the clock, asks here,
// and carries out the answer.
//
// Modes: "Ручная", "При выборе", "После ответа", "Период, мс:". Selecting a
// mode says which of SendStart and CiklSend are enabled and whether the
// period timer starts; no mode change stops the timer.
//
// The period clock is the local time of day in milliseconds (0..86399999).
// A period tick sends once the period has passed since the last periodic
// send was due, so sends keep to the period's grid: the timer's lateness
// does not add up over a run and the mean period is the setting. A clock
// that has gone past midnight since then starts the count afresh at the
// current reading; so does a tick a whole period or more late. Nothing
// changes while the port is closed or while earlier output is still on its
// way, so the first tick after either sends at once if the period has passed.
//
// The source of automatic sends is the console line. The command list of a
// loaded file is a second source still to come: Source and Action are where
// it joins.

#include <optional>
#include <string>

struct LocalTime;

enum class SendMode { Manual, OnSelection, AfterAnswer, Period };

// Enabled states of the controls after a mode is selected; startTimer also
// starts the period timer (false leaves it as it is).
struct ModeEffects {
  bool sendStartEnabled;
  bool ciklSendEnabled;
  bool startTimer;
  bool operator==(const ModeEffects&) const = default;
};

class SendScheduler {
 public:
  static constexpr int kDayMs = 24 * 3600 * 1000;

  // Where automatic sends take their line from.
  enum class Source { ConsoleLine };
  // What the caller is to do after a tick or an answer.
  enum class Action { None, SendConsoleLine };

  // The period clock reading of a local time.
  static int periodClockMs(const LocalTime& time);
  // The period in PeriodTX: none for an empty field or anything but digits.
  static std::optional<int> parsePeriod(const std::string& text);

  ModeEffects selectMode(SendMode mode);
  SendMode mode() const { return m_mode; }
  Source source() const { return Source::ConsoleLine; }

  // One tick of the period timer at period clock reading t. writerIdle is
  // false while earlier output of ours is still waiting to go out.
  Action periodTick(int t, const std::string& periodText, bool portOpen, bool writerIdle);
  // After a rendered received packet, with bytesWaiting still unread.
  Action afterAnswer(int bytesWaiting) const;
  // SendStart: true when the period timer is to be started.
  bool startSendCommands() const { return m_mode == SendMode::Period; }

  // When the last periodic send was due (the reading it went out at, unless
  // it kept to the grid).
  int lastPeriodSendMs() const { return m_lastPeriodSendMs; }

 private:
  Action next() const { return Action::SendConsoleLine; }

  SendMode m_mode = SendMode::Manual;
  int m_lastPeriodSendMs = 0;
};
