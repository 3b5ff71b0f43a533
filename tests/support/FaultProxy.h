#pragma once
// FaultProxy: a TCP proxy on 127.0.0.1 between the program and a server,
// run on a thread of its own, that spoils the connection on demand:
//   delay      each piece is held this long before it is passed on
//   stall      nothing is passed on either way until the stall ends
//   split      every piece is cut after each byte 255, the pieces sent apart,
//              so each Telnet command reaches the far side in bits
//   reset      after this many bytes from the server, both connections are
//              reset (RST) mid-stream
// It takes one client at a time and, after a reset, the next. The settings
// may change while it runs; the destructor ends the thread and every socket.

#include <atomic>
#include <thread>

class FaultProxy {
 public:
  explicit FaultProxy(int upstreamPort);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  int port() const { return m_port; }

  std::atomic<int> delayMs{0};
  std::atomic<bool> stalled{false};
  std::atomic<bool> split{false};
  // Bytes from the server after which the connection is reset; -1 never.
  std::atomic<long> resetAfter{-1};

  // Connections taken so far, resets done so far.
  std::atomic<int> connections{0};
  std::atomic<int> resets{0};

 private:
  void run();

  int m_listener = -1;
  int m_port = 0;
  int m_upstreamPort;
  int m_wake[2] = {-1, -1};
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};
