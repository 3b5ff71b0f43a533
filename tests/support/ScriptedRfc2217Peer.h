#pragma once
// ScriptedRfc2217Peer: a serial server with the com-port option played by
// the test, for what a server on a pty cannot show (DTR, RTS, break, the
// modem lines). It listens on 127.0.0.1, takes the program's connection,
// agrees to every option the program offers or asks for, and answers each
// setting request with the value asked for, so the program's open goes
// through (a control value it is told to answers otherwise). Everything the program sent is kept as it came
// (received()), for tests that check the exact bytes; send() feeds the program, for example a modem-state
// notice. pump() does the work without waiting; tests call it from their wait conditions.

#include <map>
#include <string>

#include "platform/TelnetCodec.h"
#include "support/LoopbackSockets.h"

class ScriptedRfc2217Peer {
 public:
  ScriptedRfc2217Peer() = default;
  ~ScriptedRfc2217Peer();
  ScriptedRfc2217Peer(const ScriptedRfc2217Peer&) = delete;
  ScriptedRfc2217Peer& operator=(const ScriptedRfc2217Peer&) = delete;

  std::string portName() const { return "rfc2217://127.0.0.1:" + std::to_string(m_listener.port()); }
  // Accepts, reads and answers; true while a program is connected.
  bool pump();
  const std::string& received() const { return m_received; }
  void send(const std::string& bytes);
  // SET-CONTROL `asked` is answered with `answer` instead, as a server
  // that did not do it would.
  void answerControl(unsigned char asked, unsigned char answer) { m_controlAnswers[asked] = answer; }

  // IAC SB 44 payload IAC SE, 255 doubled.
  static std::string comPort(const std::string& payload);

 private:
  loopback::Listener m_listener;
  int m_fd = -1;
  std::string m_received;
  telnet::Parser m_parser;
  std::map<unsigned char, unsigned char> m_controlAnswers;
};
