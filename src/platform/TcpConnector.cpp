/*
 * Connects in stages driven by the event loop. start() either posts the literal address or asks
 * QHostInfo, resolved() stores the list, and tryNext() opens a non-blocking socket for each
 * address in turn. Once a socket turns writable, connecting() reads its error and moves on to the
 * next address on failure. One deadline timer covers the lookup and every attempt. m_attempt tags
 * posted calls and lookup replies so those of an abandoned connect are dropped.
 */
#include "platform/TcpConnector.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QHostAddress>
#include <QHostInfo>
#include <QSocketNotifier>

#include "platform/RetireLater.h"

namespace {

// A connection that stops answering is given up after about 25 s of
// silence from its far end (10 s, then three probes 5 s apart), where the
// system's default would wait over two hours.
void tune(int fd) {
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
  const int idle = 10;
  const int interval = 5;
  const int count = 3;
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

TcpConnector::TcpConnector() : m_context(std::make_unique<QObject>()) {
  m_deadline.setSingleShot(true);
  // The timeout closes the socket under way and reports ETIMEDOUT, whatever stage the connect had
  // reached.
  QObject::connect(&m_deadline, &QTimer::timeout, [this] {
    closeAttempt();
    finish({-1, ETIMEDOUT, false});
  });
}

TcpConnector::~TcpConnector() {
  cancel();
  // Whatever is still posted for this connector goes with its context.
  m_context.reset();
}

void TcpConnector::start(const std::string& host, int port, int timeoutMs,
                         std::function<void(Outcome)> done) {
  // cancel() also advances m_attempt, and the lambdas below capture the new value.
  cancel();
  m_done = std::move(done);
  m_port = port;
  // This is what gets reported when every address is skipped without an errno of its own, for
  // example when none is IPv4 or IPv6.
  m_lastError = ECONNREFUSED;
  m_deadline.start(timeoutMs);
  // An address needs no lookup; a name is looked up on the resolver's own
  // thread and answered here from the event loop.
  QHostAddress literal;
  if (literal.setAddress(QString::fromStdString(host))) {
    // Posting instead of calling resolved() here means done never runs before start() returns.
    QTimer::singleShot(0, m_context.get(), [this, attempt = m_attempt, host] {
      if (attempt == m_attempt) resolved({host});
    });
    return;
  }
  m_lookupId = QHostInfo::lookupHost(QString::fromStdString(host), m_context.get(),
                                     [this, attempt = m_attempt](const QHostInfo& info) {
                                       if (attempt != m_attempt) return;
                                       m_lookupId = -1;
                                       std::vector<std::string> addresses;
                                       for (const QHostAddress& address : info.addresses())
                                         addresses.push_back(address.toString().toStdString());
                                       resolved(addresses);
                                     });
}

void TcpConnector::cancel() {
  m_done = nullptr;
  m_deadline.stop();
  if (m_lookupId >= 0) QHostInfo::abortHostLookup(m_lookupId);
  m_lookupId = -1;
  // Lookups and posted calls of an abandoned connect must not reach the
  // next: they carry the attempt they belong to.
  ++m_attempt;
  closeAttempt();
  m_addresses.clear();
  m_next = 0;
}

void TcpConnector::resolved(const std::vector<std::string>& addresses) {
  // A resolver answer with no addresses, whatever its reason, counts as an unknown host.
  if (addresses.empty()) {
    finish({-1, 0, true});
    return;
  }
  m_addresses = addresses;
  m_next = 0;
  tryNext();
}

void TcpConnector::tryNext() {
  closeAttempt();
  while (m_next < m_addresses.size()) {
    // m_next advances before the attempt, so a later tryNext() from connecting() starts at the
    // following address.
    const std::string& text = m_addresses[m_next++];
    sockaddr_storage storage{};
    socklen_t length = 0;
    QHostAddress address(QString::fromStdString(text));
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
      auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
      in6->sin6_family = AF_INET6;
      in6->sin6_port = htons(static_cast<uint16_t>(m_port));
      const Q_IPV6ADDR bytes = address.toIPv6Address();
      std::memcpy(&in6->sin6_addr, &bytes, sizeof in6->sin6_addr);
      // A scoped address such as fe80::1%eth0 keeps its interface by index; an unknown interface
      // name gives 0.
      in6->sin6_scope_id =
          address.scopeId().isEmpty() ? 0 : if_nametoindex(address.scopeId().toUtf8().constData());
      length = sizeof *in6;
    } else if (address.protocol() == QAbstractSocket::IPv4Protocol) {
      auto* in4 = reinterpret_cast<sockaddr_in*>(&storage);
      in4->sin_family = AF_INET;
      in4->sin_port = htons(static_cast<uint16_t>(m_port));
      in4->sin_addr.s_addr = htonl(address.toIPv4Address());
      length = sizeof *in4;
    } else {
      // An address of another protocol is skipped and leaves m_lastError unchanged.
      continue;
    }
    const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      m_lastError = errno;
      continue;
    }
    tune(fd);
    // An immediate success, possible with a local peer, goes through connecting() just as a
    // delayed one does.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&storage), length) == 0) {
      m_fd = fd;
      connecting();
      return;
    }
    if (errno != EINPROGRESS) {
      m_lastError = errno;
      ::close(fd);
      continue;
    }
    m_fd = fd;
    // The socket turns writable once the connect completes, whether it worked or not; SO_ERROR
    // tells which.
    m_watch = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    QObject::connect(m_watch.get(), &QSocketNotifier::activated, [this] { connecting(); });
    return;
  }
  finish({-1, m_lastError, false});
}

void TcpConnector::connecting() {
  int error = 0;
  socklen_t length = sizeof error;
  if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
  if (error == EINPROGRESS) return;
  if (error != 0) {
    m_lastError = error;
    tryNext();
    return;
  }
  retireLater(m_watch);
  // m_fd is cleared before finish so that neither closeAttempt() nor a new start() from the
  // handler closes the descriptor the caller now owns.
  const int fd = std::exchange(m_fd, -1);
  finish({fd, 0, false});
}

void TcpConnector::finish(Outcome outcome) {
  m_deadline.stop();
  // The handler may start another connect; it runs from a copy.
  std::function<void(Outcome)> done = std::exchange(m_done, nullptr);
  if (done)
    done(outcome);
  else if (outcome.fd >= 0)
    ::close(outcome.fd);
}

void TcpConnector::closeAttempt() {
  retireLater(m_watch);
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}
