/*
 * Answers the program's Telnet com-port connection without ever blocking. pump() takes the
 * connection from the listener on first use, reads everything that has arrived, keeps the raw
 * bytes in m_received, and feeds them to the telnet parser. Each negotiation is agreed to with the
 * opposite verb. Each com-port request with a code from 1 to 5 is answered with that code plus 100
 * and the value asked for; answerControl can map a SET-CONTROL value to a different answer.
 */
#include "support/ScriptedRfc2217Peer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

ScriptedRfc2217Peer::~ScriptedRfc2217Peer() {
  if (m_fd >= 0) ::close(m_fd);
}

std::string ScriptedRfc2217Peer::comPort(const std::string& payload) {
  return telnet::subcommand(telnet::kComPort, payload);
}

void ScriptedRfc2217Peer::send(const std::string& bytes) {
  size_t done = 0;
  while (m_fd >= 0 && done < bytes.size()) {
    // MSG_NOSIGNAL makes a closed connection fail this call with an error instead of raising
    // SIGPIPE in the test process.
    const ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n < 0 && errno != EAGAIN && errno != EINTR)
      break;
  }
}

bool ScriptedRfc2217Peer::pump() {
  // pump() returns false until the listener has handed over a connection, so tests may call it
  // before the program connects.
  if (m_fd < 0) m_fd = m_listener.accept();
  if (m_fd < 0) return false;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
    // A zero read is the program closing its end; the descriptor is dropped, so a later pump()
    // accepts a new connection.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
      ::close(m_fd);
      m_fd = -1;
      return false;
    }
    // EAGAIN means everything pending has been read and the program is still connected.
    if (n < 0) return true;
    const std::string_view bytes(buffer, static_cast<size_t>(n));
    m_received.append(bytes);
    std::string data;
    std::vector<telnet::Command> commands;
    m_parser.feed(bytes, data, commands);
    for (const telnet::Command& command : commands) {
      if (command.kind == telnet::Command::Kind::Negotiation) {
        // Yes to everything: WILL gets DO, DO gets WILL.
        if (command.verb == telnet::kWill) send(telnet::negotiation(telnet::kDo, command.option));
        if (command.verb == telnet::kDo) send(telnet::negotiation(telnet::kWill, command.option));
        continue;
      }
      // An empty payload becomes code 0, which the range check below skips.
      const auto code = static_cast<unsigned char>(command.payload.empty() ? 0 : command.payload[0]);
      // The settings and the control lines are answered as asked.
      if (command.option != telnet::kComPort || code < 1 || code > 5) continue;
      std::string value = command.payload.substr(1);
      if (code == 5 && value.size() == 1) {
        const auto answer = m_controlAnswers.find(static_cast<unsigned char>(value[0]));
        if (answer != m_controlAnswers.end()) value[0] = static_cast<char>(answer->second);
      }
      // For example, a SET-CONTROL request with code 5 is answered with code 105 and the same
      // value, unless the test mapped that value.
      send(comPort(static_cast<char>(code + 100) + value));
    }
  }
}
