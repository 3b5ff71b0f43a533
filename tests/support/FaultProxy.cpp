/*
 * A single-thread TCP relay. run() polls a wake-up pipe, the listener and, while a client is
 * connected, the client and its upstream socket, copying each chunk it reads to the other side
 * through pass(). The settings are atomics read each time round the loop, so a test can change
 * them mid-stream. The destructor sets m_stop and writes a byte to the wake pipe, so poll returns
 * even when no socket moves, then joins the thread before closing the listener and the pipe.
 */
#include "support/FaultProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "support/LoopbackSockets.h"

namespace {

// Without Nagle's delay, small pieces such as split parts leave at once instead of being joined.
void noDelay(int fd) {
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Writes all of `bytes` (the proxy's own sockets block); false when the
// peer is gone.
bool sendAll(int fd, const char* bytes, size_t count) {
  while (count > 0) {
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the test process.
    const ssize_t n = ::send(fd, bytes, count, MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

void resetAndClose(int& fd) {
  if (fd < 0) return;
  // Linger on with a zero timeout makes close send RST and drop unsent data instead of a FIN.
  const linger hard{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  ::close(fd);
  fd = -1;
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

FaultProxy::FaultProxy(int upstreamPort) : m_upstreamPort(upstreamPort) {
  m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in in = loopback::address(0);
  if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&in), sizeof in) != 0 ||
      listen(m_listener, 4) != 0 || pipe(m_wake) != 0)
    throw std::runtime_error("the proxy cannot listen");
  socklen_t length = sizeof in;
  getsockname(m_listener, reinterpret_cast<sockaddr*>(&in), &length);
  m_port = ntohs(in.sin_port);
  m_thread = std::thread([this] { run(); });
}

FaultProxy::~FaultProxy() {
  m_stop = true;
  const char byte = 0;
  (void)!::write(m_wake[1], &byte, 1);
  m_thread.join();
  ::close(m_listener);
  ::close(m_wake[0]);
  ::close(m_wake[1]);
}

void FaultProxy::run() {
  int client = -1;
  int server = -1;
  long fromServer = 0;
  char buffer[16 * 1024];
  // Passes one piece on as the settings say; false when a side is gone.
  const auto pass = [this](int to, const char* bytes, size_t count) {
    if (const int delay = delayMs.load(); delay > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    // With split on, the bytes are cut after each 255 and at the last byte; for example, x, 255,
    // y, z goes out as x, 255 and then y, z, 2 ms apart.
    if (!split) return sendAll(to, bytes, count);
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
      if (static_cast<unsigned char>(bytes[i]) != 255 && i + 1 != count) continue;
      if (!sendAll(to, bytes + start, i + 1 - start)) return false;
      start = i + 1;
      // Apart in time, so that the far side reads them apart.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  };
  while (!m_stop) {
    pollfd fds[4] = {
        {m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}, {client, POLLIN, 0}, {server, POLLIN, 0}};
    // A stalled proxy reads nothing, so both sides' buffers fill.
    const bool moving = !stalled;
    // Descriptors set to -1 are ignored by poll; the 20 ms timeout lets the loop notice when the
    // stall ends.
    if (!moving) fds[2].fd = fds[3].fd = -1;
    if (poll(fds, 4, moving ? -1 : 20) < 0) continue;
    if (fds[0].revents) break;
    if (fds[1].revents & POLLIN) {
      const int taken = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (taken >= 0 && client >= 0) {
        ::close(taken);  // one client at a time
      } else if (taken >= 0) {
        server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in up = loopback::address(m_upstreamPort);
        if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&up), sizeof up) != 0) {
          closeFd(server);
          ::close(taken);
        } else {
          client = taken;
          noDelay(client);
          noDelay(server);
          // The byte count for resetAfter starts again with each connection.
          fromServer = 0;
          ++connections;
        }
      }
    }
    bool ended = false;
    if (client >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      // Client bytes are only relayed, never counted toward resetAfter; end of file, an error or a
      // failed send ends both connections.
      ended = n <= 0 || !pass(server, buffer, static_cast<size_t>(n));
    }
    if (!ended && server >= 0 && (fds[3].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
      ended = n <= 0;
      if (!ended) {
        const long limit = resetAfter;
        size_t count = static_cast<size_t>(n);
        // With a limit of 100, 90 bytes passed and a 30-byte chunk, only 10 bytes go through
        // before the reset. A limit of 50 with 90 already passed sends 0 bytes.
        const bool reset = limit >= 0 && fromServer + n >= limit;
        // A limit set after the stream has already passed it cuts at once.
        if (reset) count = static_cast<size_t>(std::max(0L, limit - fromServer));
        fromServer += static_cast<long>(count);
        ended = !pass(client, buffer, count);
        if (reset) {
          // Setting resetAfter back to -1 means each setting causes one reset only.
          resetAfter = -1;
          ++resets;
          resetAndClose(client);
          resetAndClose(server);
          // Both descriptors are already -1, so the close below is skipped.
          continue;
        }
      }
    }
    if (ended) {
      closeFd(client);
      closeFd(server);
    }
  }
  closeFd(client);
  closeFd(server);
}
