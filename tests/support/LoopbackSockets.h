#pragma once
// LoopbackSockets: small helpers for tests that put servers on 127.0.0.1.
// A free port (bound, read back and let go, so a server started next can
// take it); whether something listens on a port (read from the kernel's
// table, so asking does not use up a server's one connection); a listening
// socket that never accepts (its queue filled, so a further connect waits
// for ever: a server that does not answer, without any network).

#include <memory>
#include <string>
#include <vector>

#include <netinet/in.h>

namespace loopback {

// 127.0.0.1:port.
sockaddr_in address(int port);
int freePort();
bool listening(int port);

// A socket that is a server to nobody: connects to it are never answered.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int port() const { return m_port; }

 private:
  int m_listener = -1;
  int m_port = 0;
  std::vector<int> m_fillers;
};

// A listening socket run by the test from its own thread of control:
// accept() and the reads never wait.
class Listener {
 public:
  Listener();
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  int port() const { return m_port; }
  // Takes a waiting connection, if any; the connection is the caller's to close.
  int accept();

 private:
  int m_listener = -1;
  int m_port = 0;
};

}  // namespace loopback
