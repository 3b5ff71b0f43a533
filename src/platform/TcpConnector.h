#pragma once
// TcpConnector: makes one TCP connection to a host and port without ever
// making the caller wait. The host name is looked up by the system's
// resolver off the user-interface thread; each address it gives is tried
// in turn with a non-blocking connect, until one takes or the time given
// runs out. The outcome comes from the event loop: a connected descriptor
// (non-blocking, close-on-exec, keep-alive probes on, TCP_NODELAY so that a
// command goes out as one segment at once) or why there is none. Destroying
// the connector, or start() again, abandons a connect under way.
// Used by TcpPort.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

class TcpConnector {
 public:
  struct Outcome {
    int fd = -1;               // the connected descriptor, the caller's to close; -1 on failure
    int error = 0;             // errno of the failure; 0 with hostUnknown
    bool hostUnknown = false;  // the resolver knows no such host
  };

  TcpConnector();
  ~TcpConnector();
  TcpConnector(const TcpConnector&) = delete;
  TcpConnector& operator=(const TcpConnector&) = delete;

  void start(const std::string& host, int port, int timeoutMs, std::function<void(Outcome)> done);
  void cancel();

 private:
  void resolved(const std::vector<std::string>& addresses);
  void tryNext();
  void connecting();
  void finish(Outcome outcome);
  void closeAttempt();

  std::unique_ptr<QObject> m_context;
  QTimer m_deadline;
  int m_lookupId = -1;
  unsigned m_attempt = 0;
  int m_port = 0;
  std::vector<std::string> m_addresses;
  size_t m_next = 0;
  int m_fd = -1;
  int m_lastError = 0;
  std::unique_ptr<QSocketNotifier> m_watch;
  std::function<void(Outcome)> m_done;
};
