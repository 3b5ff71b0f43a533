/*
 * Presents a TCP connection, raw or with the RFC 2217 com-port option, as a port with the calls of
 * a local serial device. open() starts TcpConnector and returns at once; connected() then enters
 * Settling for a raw connection or Negotiating for RFC 2217, each bounded by m_deadline.
 * becomeReady() or fail() gives the outcome to whenReady(), or stores it for a later call. Once
 * Ready, pump() drains the socket into m_inbox and writeSome() fills m_outbox, which flush() and
 * the write watch send without blocking.
 */
#include "platform/TcpPort.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QSocketNotifier>

#include <QTimer>
#include "core/Translate.h"

#include "platform/RetireLater.h"

namespace {

// A raw connection that the server closes within this time after taking it
// was refused (a server busy with another client takes and closes); the
// com-port option shows that through its negotiation instead.
constexpr int kSettleMs = 200;
// Bytes taken by writeSome and not yet taken by the socket.
constexpr size_t kOutboxLimit = 64 * 1024;
// Received bytes the reader has not taken; past this the socket waits.
constexpr size_t kInboxLimit = 4 * 1024 * 1024;

std::string closedAtOnce() {
  return translateText("TcpPort", "сервер закрыл соединение сразу после подключения");
}

}  // namespace

TcpPort::TcpPort(std::string name) : m_name(std::move(name)) {}

TcpPort::~TcpPort() {
  close();
}

PortAnswer TcpPort::open() {
  // close() first, so a second open() starts from nothing; the connect outcome arrives later
  // through connected().
  close();
  m_failure = {};
  m_address = parseNetworkAddress(m_name);
  if (!m_address) {
    m_failure = PortFailure::of(PortFailure::Step::Open, m_name, EINVAL);
    m_failure.text = translateText("TcpPort", "неверный адрес: нужно ИМЯ:ПОРТ или rfc2217://ИМЯ:ПОРТ");
    return PortAnswer::failed(m_failure.text, EINVAL);
  }
  if (m_address->rfc2217) m_client.emplace();
  m_phase = Phase::Connecting;
  m_connector.start(m_address->host, m_address->port, kConnectTimeoutMs,
                    [this](TcpConnector::Outcome outcome) { connected(outcome); });
  return PortAnswer::done();
}

void TcpPort::whenReady(std::function<void(PortAnswer)> ready) {
  if (m_outcome) {
    const PortAnswer outcome = *std::exchange(m_outcome, std::nullopt);
    ready(outcome);
    return;
  }
  if (m_phase == Phase::Closed) {
    ready(PortAnswer::failed(std::strerror(EBADF), EBADF));
    return;
  }
  m_ready = std::move(ready);
}

void TcpPort::connected(TcpConnector::Outcome outcome) {
  if (outcome.fd < 0) {
    if (outcome.hostUnknown)
      fail(PortFailure::Step::Open, 0,
           fillIn(translateText("TcpPort", "узел %1 не найден"), {m_address->host}));
    else
      fail(PortFailure::Step::Open, outcome.error, std::strerror(outcome.error));
    return;
  }
  m_fd = outcome.fd;
  // The read watch is on already during Settling and Negotiating, so an early close by the server
  // is seen through pump().
  m_readWatch = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
  QObject::connect(m_readWatch.get(), &QSocketNotifier::activated, [this] { pump(); });
  m_deadline = std::make_unique<QTimer>();
  m_deadline->setSingleShot(true);
  if (m_client) {
    m_phase = Phase::Negotiating;
    QObject::connect(m_deadline.get(), &QTimer::timeout, [this] {
      fail(PortFailure::Step::Open, ETIMEDOUT,
           translateText("TcpPort", "сервер не ответил на согласование порта (RFC 2217)"));
    });
    m_deadline->start(kConnectTimeoutMs);
    sendProtocol();
  } else {
    m_phase = Phase::Settling;
    // A raw connection becomes ready once the settle time passes with the link still open; if
    // pump() sees it end first, connectionEnded() fails the open.
    QObject::connect(m_deadline.get(), &QTimer::timeout, [this] { becomeReady(); });
    m_deadline->start(kSettleMs);
  }
}

void TcpPort::pump() {
  // receive() runs before sendProtocol(), so replies the client prepares to commands just read go
  // out in the same pass.
  const bool open = receive();
  sendProtocol();
  if (!open) {
    connectionEnded();
    return;
  }
  if (m_phase == Phase::Negotiating) {
    checkNegotiation();
    return;
  }
  if (m_phase != Phase::Ready) return;
  // The callbacks below may close this port or destroy it; the weak copy of m_lives and the phase
  // are checked after each one, so no member is touched once either has happened.
  const std::weak_ptr<const bool> lives = m_lives;
  if (m_client) {
    // A change made while open that the server did not take as asked.
    if (std::optional<std::string> refused = m_client->takeMismatch()) {
      // Each callback is copied before the call, so the call survives the member being replaced or
      // cleared inside it.
      if (std::function<void(const PortAnswer&)> tell = m_refused)
        tell(PortAnswer::unsupported(
            fillIn(translateText("TcpPort", "сервер портов не принимает %1"), {*refused})));
      if (lives.expired() || m_phase != Phase::Ready) return;
    }
    updateWriteWatch();
    if (m_client->modemLinesKnown() && m_client->modemLines() != m_modemShown) {
      m_modemShown = m_client->modemLines();
      if (std::function<void(const ModemLines&)> changed = m_modemChanged) changed(m_modemShown);
      if (lives.expired() || m_phase != Phase::Ready) return;
    }
  }
  if (inboxSize() > 0) {
    if (std::function<void()> readable = m_readable) readable();
  }
}

bool TcpPort::receive() {
  char buffer[64 * 1024];
  // Reading stops once kInboxLimit unread bytes are held; with 4 MiB waiting the read watch is
  // switched off, and read() or purgeInput() switches it back on.
  while (inboxSize() < kInboxLimit) {
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      const std::string_view bytes(buffer, static_cast<size_t>(n));
      if (m_client)
        m_client->receive(bytes, m_inbox);
      else
        m_inbox.append(bytes);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN means the socket is drained and still open; 0 from recv, an orderly close, or any
    // other error ends the connection.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    return false;
  }
  // The reader is behind: the socket holds the rest until it catches up.
  if (m_readWatch) m_readWatch->setEnabled(false);
  return true;
}

void TcpPort::sendProtocol() {
  if (!m_client || m_fd < 0) return;
  const std::string bytes = m_client->takeOutgoing();
  if (bytes.empty()) return;
  m_outbox += bytes;
  // A send failure is kept in m_ended, which alive(), configure() and writeSome() then answer
  // from.
  if (!flush()) m_ended = true;
}

bool TcpPort::flush() {
  while (!m_outbox.empty()) {
    // MSG_NOSIGNAL keeps a peer that has closed from raising SIGPIPE, so the failure comes back as
    // an error instead.
    const ssize_t n = ::send(m_fd, m_outbox.data(), m_outbox.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      m_outbox.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    return false;
  }
  updateWriteWatch();
  return true;
}

void TcpPort::checkNegotiation() {
  if (std::optional<std::string> refused = m_client->takeMismatch()) {
    fail(PortFailure::Step::Settings, 0,
         fillIn(translateText("TcpPort", "сервер портов не принимает %1"), {*refused}));
    return;
  }
  if (m_client->comPort() == rfc2217::Client::ComPort::Refused) {
    fail(PortFailure::Step::Open, 0,
         translateText("TcpPort", "сервер не поддерживает управление портом (RFC 2217)"));
    return;
  }
  // The port is ready only once the server has accepted the option and answered every request; a
  // mismatch or a refusal above fails the open at once.
  if (m_client->comPort() == rfc2217::Client::ComPort::Accepted && !m_client->answersPending()) becomeReady();
}

void TcpPort::becomeReady() {
  m_deadline->stop();
  m_phase = Phase::Ready;
  m_failure = {};
  if (m_client) m_modemShown = m_client->modemLines();
  if (std::function<void(PortAnswer)> ready = std::exchange(m_ready, nullptr))
    ready(PortAnswer::done());
  else
    m_outcome = PortAnswer::done();
}

void TcpPort::fail(PortFailure::Step step, int error, std::string text) {
  // The address is the name as typed, which the user will recognise.
  const std::function<void(PortAnswer)> ready = std::exchange(m_ready, nullptr);
  close();
  m_failure = PortFailure::of(step, m_name, error);
  m_failure.text = text;
  const PortAnswer answer = PortAnswer::failed(std::move(text), error);
  if (ready)
    ready(answer);
  else
    m_outcome = answer;
}

void TcpPort::connectionEnded() {
  retireLater(m_readWatch);
  // An end before Ready is a refused open, as kSettleMs describes; after Ready it becomes m_ended
  // and the port stays open until it is closed.
  if (m_phase == Phase::Settling || m_phase == Phase::Negotiating) {
    fail(PortFailure::Step::Open, ECONNRESET, closedAtOnce());
    return;
  }
  m_ended = true;
  // Told once, as an unplugged device is: the reader finds nothing more to
  // read, the writer that its bytes cannot go.
  const std::weak_ptr<const bool> lives = m_lives;
  // The reader is called even with nothing new, so its next read finds no bytes and alive() false.
  if (std::function<void()> readable = m_readable) readable();
  if (lives.expired()) return;
  updateWriteWatch();
}

bool TcpPort::alive() {
  return m_phase == Phase::Ready && !m_ended;
}

PortAnswer TcpPort::configure(const LineSettings& settings) {
  if (m_phase == Phase::Closed) return PortAnswer::failed(std::strerror(EBADF), EBADF);
  if (m_ended) return PortAnswer::failed(std::strerror(EIO), EIO);
  // A raw connection has no say in the line: it runs as the server set it.
  if (!m_client) return PortAnswer::done();
  m_client->requestSettings(settings);
  sendProtocol();
  return PortAnswer::done();
}

void TcpPort::purgeInput() {
  // What the socket already holds goes too, as a local driver's input
  // queue would; the server's commands in it are still taken in. A
  // connection found ended is told by the read watch, which sees it again.
  if (m_phase == Phase::Ready && !m_ended) receive();
  m_inbox.clear();
  m_inboxStart = 0;
  // Emptying the inbox lifts the read limit, so a watch switched off by receive() resumes.
  if (m_readWatch && !m_ended) m_readWatch->setEnabled(true);
  if (m_client && m_phase == Phase::Ready && !m_ended) {
    m_client->requestPurgeReceived();
    sendProtocol();
  }
}

int TcpPort::bytesWaiting() {
  // Capped at 2^30 so the size fits in an int.
  return static_cast<int>(std::min<size_t>(inboxSize(), 1u << 30));
}

int TcpPort::read(char* buffer, int maxBytes) {
  if (maxBytes <= 0 || inboxSize() == 0) return 0;
  const size_t count = std::min(inboxSize(), static_cast<size_t>(maxBytes));
  std::memcpy(buffer, m_inbox.data() + m_inboxStart, count);
  m_inboxStart += count;
  // Reads advance m_inboxStart instead of erasing, and the front is erased only once more than
  // half has been consumed: after reading 600 of 1000 bytes, 600 are erased and 400 kept, so small
  // reads cost no repeated shifts.
  if (m_inboxStart == m_inbox.size()) {
    m_inbox.clear();
    m_inboxStart = 0;
  } else if (m_inboxStart > m_inbox.size() / 2) {
    m_inbox.erase(0, m_inboxStart);
    m_inboxStart = 0;
  }
  if (m_readWatch && !m_ended && inboxSize() < kInboxLimit) m_readWatch->setEnabled(true);
  return static_cast<int>(count);
}

int TcpPort::writeSome(const char* data, int count) {
  if (m_phase != Phase::Ready || m_ended) return -1;
  if (count <= 0) return 0;
  // While m_client reports suspended(), nothing is taken, and 0 tells the writer to wait for the
  // write watch.
  if (m_client && m_client->suspended()) return 0;
  if (!flush()) {
    m_ended = true;
    return -1;
  }
  if (m_outbox.size() >= kOutboxLimit) return 0;
  // Only the room left under kOutboxLimit is taken: with 60 KiB queued, a 16 KiB write takes 4
  // KiB. Escaping may add bytes beyond that.
  const size_t take = std::min(static_cast<size_t>(count), kOutboxLimit - m_outbox.size());
  const std::string_view bytes(data, take);
  if (m_client)
    rfc2217::Client::escapeData(bytes, m_outbox);
  else
    m_outbox.append(bytes);
  if (!flush()) {
    m_ended = true;
    return -1;
  }
  return static_cast<int>(take);
}

int TcpPort::outputHeld() {
  if (m_fd < 0) return 0;
  int queued = 0;
  // SIOCOUTQ adds what the kernel holds unsent; a failed ioctl counts as none.
  if (ioctl(m_fd, SIOCOUTQ, &queued) != 0 || queued < 0) queued = 0;
  return static_cast<int>(std::min<size_t>(m_outbox.size() + static_cast<size_t>(queued), 1u << 30));
}

void TcpPort::watchWritable(std::function<void()> writable) {
  m_writable = std::move(writable);
  updateWriteWatch();
}

void TcpPort::updateWriteWatch() {
  if (m_fd < 0) return;
  // For an ended connection the write watch goes, and the writer is posted through the event loop
  // so it runs after the current call returns.
  if (m_ended) {
    retireLater(m_writeWatch);
    if (!m_writable) return;
    // The writer learns from its next writeSome that nothing more goes.
    QTimer::singleShot(0, m_deadline.get(), [this] {
      if (std::function<void()> writable = m_writable) writable();
    });
    return;
  }
  const bool held = m_client && m_client->suspended();
  // The watch is wanted while bytes are queued, or while a writer waits on a Ready port that is
  // not suspended; otherwise it is disabled, not destroyed.
  const bool wanted = !m_outbox.empty() || (m_writable && m_phase == Phase::Ready && !held);
  if (!wanted) {
    if (m_writeWatch) m_writeWatch->setEnabled(false);
    return;
  }
  if (!m_writeWatch) {
    m_writeWatch = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Write);
    QObject::connect(m_writeWatch.get(), &QSocketNotifier::activated, [this] {
      if (!flush()) {
        m_ended = true;
        updateWriteWatch();
        return;
      }
      const bool suspended = m_client && m_client->suspended();
      // The writer is called only after the queue has fully drained.
      if (m_outbox.empty() && m_phase == Phase::Ready && !suspended) {
        if (std::function<void()> writable = m_writable) writable();
      }
    });
  }
  m_writeWatch->setEnabled(true);
}

void TcpPort::watchReadable(std::function<void()> readable) {
  m_readable = std::move(readable);
  if (!m_readable || m_phase != Phase::Ready || inboxSize() == 0) return;
  // Bytes that came with the connection, before anyone watched.
  QTimer::singleShot(0, m_deadline.get(), [this] {
    if (inboxSize() == 0) return;
    if (std::function<void()> readable = m_readable) readable();
  });
}

void TcpPort::close() {
  m_connector.cancel();
  // A break still in force is ended before the socket closes, so the server is not left holding
  // the line in break.
  if (m_breaking && m_client && m_fd >= 0 && !m_ended) {
    m_client->requestBreak(false);
    sendProtocol();
  }
  m_breaking = false;
  if (m_breakEnd) m_breakEnd->stop();
  retireLater(m_readWatch);
  retireLater(m_writeWatch);
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  m_phase = Phase::Closed;
  m_ended = false;
  m_client.reset();
  m_inbox.clear();
  m_inboxStart = 0;
  m_outbox.clear();
  m_readable = nullptr;
  m_writable = nullptr;
  m_modemChanged = nullptr;
  m_refused = nullptr;
  m_modemShown = {};
  m_ready = nullptr;
  m_outcome.reset();
  // Calls posted for this connection die with its timer.
  if (m_deadline) m_deadline.release()->deleteLater();
}
