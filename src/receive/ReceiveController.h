#pragma once
// ReceiveController: wakes the receive engine and hands what it reads to the
// TrafficLog. The engine (the packet assembler) runs when the port reports
// bytes waiting and when RxTimer, now a single-shot timer, says the held
// bytes' gap is due; with nothing arriving and nothing held, nothing runs.
// Every read is one record (its bytes, the time of the read) and every
// packet the engine hands over one more (the packet, its end); the log's
// views spell and show it. Then, unless the packet renders to nothing, the
// scheduler's after-answer step runs. Also the separation-time arrows.
//
// While a file transfer tool has the line (divert), every read goes to the
// tool instead of the engine: recorded as transfer bytes (counted, kept by
// the traffic's views, never a log entry) and handed to the sink. What the
// engine held before is handed over as a packet first, so the log keeps
// everything that came before the transfer.

#include <QObject>
#include <functional>
#include <string_view>

#include "receive/PacketAssembler.h"

class Clock;
class LogView;
class QTimer;
class SerialLink;
class TrafficLog;
struct LogControls;

class ReceiveController : public QObject {
  Q_OBJECT
 public:
  // `bar` holds the separation-time arrows and display; log: the output
  // mode; traffic: where reads and packets are recorded.
  ReceiveController(LogControls& bar, SerialLink& link, LogView& log, TrafficLog& traffic, Clock& clock);
  ~ReceiveController() override;
  ReceiveController(const ReceiveController&) = delete;
  ReceiveController& operator=(const ReceiveController&) = delete;

  // One wake of the engine: reads what waits, hands over every packet the
  // rules complete, and sets RxTimer for the gap of what is still held.
  // Run by the port's watch, by RxTimer, and once when the port opens.
  void RxTimerTimer();
  // The port has opened: watch it for input.
  void portOpened();
  // Wakes the engine once from the event loop (start-up).
  void wakeSoon();
  QTimer* rxTimer() { return m_rxTimer; }
  // Hands the whole buffer over as one packet. gapPassed is the hand-over's
  // flag, set only in ASCII mode; there the buffer is handed over only when
  // the packet-end rule ends it (the gap passed or over 1500 bytes held).
  void ReadBufRxInLog(bool gapPassed);
  void TimeOutRxClick(bool up);

  // While `sink` is set, the port's input goes to it instead of the log;
  // an empty function gives the input back to the engine.
  void divert(std::function<void(std::string_view)> sink);
  bool diverted() const { return static_cast<bool>(m_divert); }

  // Sets the separation time and shows it (yellow when not 0).
  void setRxIdleTimeoutMs(int value);
  int RxIdleTimeoutMs() const { return m_idleTimeoutMs; }
  PacketAssembler& assembler() { return m_assembler; }
  // Wakes of the engine since start-up, and those that read bytes.
  long wakeUps() const { return m_wakeUps; }
  long readingWakeUps() const { return m_readingWakeUps; }

 signals:
  // A received packet has been handed to the log (shown or filtered out)
  // and, where the line is quiet, is in the window and the file: the
  // scheduler's after-answer step hangs here.
  void packetRendered();
  // The separation time was set (by the arrows or by a program step).
  void separationChanged(int ms);

 private:
  // The engine read `got` bytes into its buffer.
  void bytesRead(int got);
  // A wake while diverted: everything waiting goes to the sink.
  void readForSink();

  LogControls& m_bar;
  // RxTimer, single-shot: the gap of the bytes held.
  QTimer* m_rxTimer;
  SerialLink& m_link;
  LogView& m_log;
  TrafficLog& m_traffic;
  Clock& m_clock;
  PacketAssembler m_assembler;
  std::function<void(std::string_view)> m_divert;
  int m_idleTimeoutMs = 0;
  long m_wakeUps = 0;
  long m_readingWakeUps = 0;
};
