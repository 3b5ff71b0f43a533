#pragma once
// ReceiveController: wakes the receive engine and renders each packet into
// the log. The engine (the packet assembler) runs when the port reports
// bytes waiting and when RxTimer, now a single-shot timer, says the held
// bytes' gap is due; with nothing arriving and nothing held, nothing runs.
// Each packet it hands over is rendered (ASCII or HEX), stamped, filtered,
// counted, timed against the previous one and appended to the log, and then
// the scheduler's after-answer step runs. Also the separation-time arrows.

#include <QObject>
#include <functional>
#include <string_view>

#include "receive/PacketAssembler.h"

class Clock;
class LogView;
class SerialLink;
class TForm1;

class ReceiveController : public QObject {
  Q_OBJECT
 public:
  ReceiveController(TForm1& form, SerialLink& link, LogView& log, Clock& clock);
  ~ReceiveController() override;
  ReceiveController(const ReceiveController&) = delete;
  ReceiveController& operator=(const ReceiveController&) = delete;

  // One wake of the engine: reads what waits, hands over every packet the
  // rules complete, and sets RxTimer for the gap of what is still held.
  // Run by the port's watch, by RxTimer, and once when the port opens.
  void RxTimerTimer();
  // The port has opened: watch it for input.
  void portOpened();
  // Renders the whole buffer as one packet. gapPassed is the hand-over's
  // flag, set only in ASCII mode; there the buffer is rendered only when the
  // packet-end rule ends it (the gap passed or over 1500 bytes held).
  void ReadBufRxInLog(bool gapPassed);
  void TimeOutRxClick(bool up);

  // Sets the separation time and shows it (yellow when not 0).
  void setRxIdleTimeoutMs(int value);
  int RxIdleTimeoutMs() const { return m_idleTimeoutMs; }
  PacketAssembler& assembler() { return m_assembler; }
  // Wakes of the engine since start-up, and those that read bytes.
  long wakeUps() const { return m_wakeUps; }
  long readingWakeUps() const { return m_readingWakeUps; }

  // Told of every read, with the bytes exactly as they came from the port
  // (before any packet rule): the plot hangs here.
  std::function<void(std::string_view bytes)> bytesReceived;

 signals:
  // A received packet has been rendered (shown or filtered out): the
  // scheduler's after-answer step hangs here.
  void packetRendered();

 private:
  TForm1& m_form;
  SerialLink& m_link;
  LogView& m_log;
  Clock& m_clock;
  PacketAssembler m_assembler;
  int m_idleTimeoutMs = 0;
  long m_wakeUps = 0;
  long m_readingWakeUps = 0;
};
