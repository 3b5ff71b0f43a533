#pragma once
// ReceiveController: the 1 ms receive tick and the rendering of each packet
// into the log. The tick polls the port through the packet assembler; each
// packet it hands over is rendered (ASCII or HEX), stamped, filtered,
// counted, timed against the previous one and appended to the log, and then
// the scheduler's after-answer step runs. Also the separation-time arrows.

#include <QObject>

#include "receive/PacketAssembler.h"

class Clock;
class LogView;
class SerialLink;
class TForm1;

class ReceiveController : public QObject {
  Q_OBJECT
 public:
  ReceiveController(TForm1& form, SerialLink& link, LogView& log, Clock& clock);

  void RxTimerTimer();
  // Renders the whole buffer as one packet. gapPassed is the hand-over's
  // flag, set only in ASCII mode; there the buffer is rendered only when the
  // packet-end rule ends it (the gap passed or over 1500 bytes held).
  void ReadBufRxInLog(bool gapPassed);
  void TimeOutRxClick(bool up);

  // Sets the separation time and shows it (yellow when not 0).
  void setRxIdleTimeoutMs(int value);
  int RxIdleTimeoutMs() const { return m_idleTimeoutMs; }
  PacketAssembler& assembler() { return m_assembler; }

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
};
