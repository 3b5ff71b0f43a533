/*
 * The helpers share listenOnFreePort, which binds to port 0 so the kernel picks a free port and
 * then reads that port back with getsockname. listening reads the kernel's TCP table instead of
 * connecting. SilentServer and Listener own their sockets and close them in their destructors.
 */
#include "support/LoopbackSockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace loopback {

sockaddr_in address(int port) {
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(static_cast<uint16_t>(port));
  in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return in;
}

namespace {

// A non-blocking socket listening on a free loopback port.
int listenOnFreePort(int backlog, int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in in = address(0);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&in), sizeof in) != 0 || listen(fd, backlog) != 0)
    throw std::runtime_error("no loopback socket to listen on");
  socklen_t length = sizeof in;
  getsockname(fd, reinterpret_cast<sockaddr*>(&in), &length);
  port = ntohs(in.sin_port);
  return fd;
}

}  // namespace

int freePort() {
  int port = 0;
  ::close(listenOnFreePort(1, port));
  return port;
}

bool listening(int port) {
  // Lines of /proc/net/tcp: "  0: 0100007F:1F90 00000000:0000 0A ...",
  // state 0A is LISTEN.
  std::ifstream table("/proc/net/tcp");
  std::string line;
  // The table's first line is a header.
  std::getline(table, line);
  char wanted[16];
  // The port as four uppercase hex digits after a colon, as the table writes it: 8080 gives
  // ":1F90".
  std::snprintf(wanted, sizeof wanted, ":%04X", port);
  while (std::getline(table, line)) {
    // The first colon follows the slot number; the second sits between the local address and its
    // port.
    const size_t local = line.find(':', line.find(':') + 1);
    if (local == std::string::npos) continue;
    if (line.compare(local, 5, wanted) == 0 && line.find(" 0A ") != std::string::npos) return true;
  }
  return false;
}

SilentServer::SilentServer() {
  m_listener = listenOnFreePort(0, m_port);
  // The queue of a listener with backlog 0 holds one connection; the
  // connects after it get no answer to their first packet.
  for (int i = 0; i < 2; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in in = address(m_port);
    ::connect(fd, reinterpret_cast<sockaddr*>(&in), sizeof in);
    m_fillers.push_back(fd);
  }
}

SilentServer::~SilentServer() {
  for (int fd : m_fillers) ::close(fd);
  ::close(m_listener);
}

Listener::Listener() {
  m_listener = listenOnFreePort(4, m_port);
}

Listener::~Listener() {
  ::close(m_listener);
}

int Listener::accept() {
  // The listener is non-blocking, so this returns -1 when nobody is waiting; the accepted socket
  // is non-blocking too.
  return ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
}

}  // namespace loopback
