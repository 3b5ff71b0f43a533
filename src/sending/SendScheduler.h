#pragma once
// SendScheduler: the send mode and what it sends without a key press.
// Toolkit-free: the controller reads the controls and the clock, asks here,
// and carries out the step it gets back.
//
// Modes: "Ручная", "При выборе", "После ответа", "Период, мс:". Selecting a
// mode says which of SendStart and CiklSend are enabled and whether the
// period timer starts; no mode change stops the timer or moves the index.
//
// The source of automatic sends is the console line, or, while a command
// file is loaded, its commands one after the other: NextFileCommand is the
// index of the next one and never exceeds their count. Loading a file starts
// it at the first command; closing the file view returns to the console line
// and leaves the index alone. At the end of the list, cyclic sending
// (CiklSend) wraps to the first command; otherwise the run ends with the
// notice "Все команды отправлены", and a periodic run stops its timer first.
//
// The period clock is the local time of day in milliseconds (0..86399999).
// A period tick sends once the period has passed since the last periodic
// send was due. While ticks come on time (a millisecond late at most) the
// sends keep to the period's grid, so the timer's lateness does not add up
// and the mean period is the setting; a later send restarts the grid from
// itself. So no two sends are ever closer than the period less a
// millisecond. A clock that has gone past midnight since the last send
// starts the count afresh at the current reading. Nothing changes while
// the port is closed or while earlier output is still on its way, so the
// first tick after either sends at once if the period has passed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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
  // How late a periodic send may be and still keep the grid.
  static constexpr int kOnTimeMs = 1;

  // Where automatic sends take their line from.
  enum class Source { ConsoleLine, CommandFile };
  // What the caller is to do.
  enum class Action {
    None,
    SendConsoleLine,   // the console line as it stands
    SendCommand,       // Step::command
    StartTimer,        // start the period timer
    AllSent,           // show "Все команды отправлены"
    StopTimerAllSent,  // stop the period timer, then show the notice
  };
  struct Step {
    Action action = Action::None;
    std::string command;  // SendCommand: the command's bytes
    bool operator==(const Step&) const = default;
  };

  // The period clock reading of a local time.
  static int periodClockMs(const LocalTime& time);
  // The period in PeriodTX: none for an empty field or anything but digits.
  static std::optional<int> parsePeriod(const std::string& text);
  static ModeEffects effectsOf(SendMode mode);

  ModeEffects selectMode(SendMode mode);
  SendMode mode() const { return m_mode; }

  // A command file loaded (also over one already loaded): its commands
  // become the source, from the first.
  void loadCommandFile(std::vector<std::string> commands);
  // The file view closed: the console line is the source again.
  void closeCommandFile();
  Source source() const { return m_fileLoaded ? Source::CommandFile : Source::ConsoleLine; }
  bool commandFileLoaded() const { return m_fileLoaded; }
  const std::vector<std::string>& commands() const { return m_commands; }
  size_t nextFileCommand() const { return m_next; }

  // "Команда из файла", or a connection made with a file loaded: the next
  // command (or the end of the list) in "Ручная" and "После ответа", the
  // timer in "Период, мс:", nothing in "При выборе".
  Step startSendCommands();
  // One tick of the period timer at period clock reading t. writerIdle is
  // false while earlier output of ours is still waiting to go out.
  Step periodTick(int t, const std::string& periodText, bool portOpen, bool writerIdle, bool cyclic);
  // How long from period clock reading t until a period tick could next
  // send: 0 when one is due now, none in another mode or without a period.
  std::optional<int> periodWaitMs(int t, const std::string& periodText) const;
  // What of ours is still on its way when an answer comes.
  enum class Outgoing {
    None,       // nothing: the answer is to what went out last
    Bytes,      // bytes not yet handed to the port
    LineSteps,  // only actions or a wait of a command whose bytes are out
  };
  // After a rendered received packet, with bytesWaiting still unread. A
  // packet that comes before the bytes of our command are out is not its
  // answer. One that comes while only the command's actions or its wait are
  // left is its answer, taken when our output is done (outputDone).
  Step afterAnswer(int bytesWaiting, bool cyclic, Outgoing outgoing = Outgoing::None);
  // Our output has gone out and no wait of ours holds the line: an answer
  // that came meanwhile is answered now; with the port closed (the output
  // was abandoned) it is forgotten.
  Step outputDone(int bytesWaiting, bool cyclic, bool portOpen = true);

  // When the last periodic send was due (the reading it went out at, unless
  // it kept to the grid).
  int lastPeriodSendMs() const { return m_lastPeriodSendMs; }

 private:
  // The next command, moving the index past it.
  Step takeNext();

  SendMode m_mode = SendMode::Manual;
  int m_lastPeriodSendMs = 0;
  bool m_fileLoaded = false;
  std::vector<std::string> m_commands;
  size_t m_next = 0;
  bool m_answerHeld = false;  // an answer came while a command's wait was running
};
