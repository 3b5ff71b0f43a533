#pragma once
// TcpPort: a serial port served by a machine on the network, reached by the
// name "host:port" (raw TCP: the connection carries the line's bytes and
// nothing else; the line settings are the server's) or
// "rfc2217://host:port" (Telnet with the com-port option, which carries the
// line settings, DTR, RTS, break and the modem lines as well).
//
// open() only starts: it looks the host up and connects (TcpConnector) while
// the program goes on, and whenReady() says how it ended: connected (and,
// with the com-port option, the server has taken the option and answered
// every setting asked for), or why not: no such host, refused, no answer
// within kConnectTimeoutMs, a server that closed at once, a setting answered
// with another value. A failed port holds nothing.
// Open, it behaves as a local device does: bytes go out through a small
// queue of its own (a full socket makes writeSome take nothing, never wait);
// a connection that ends or breaks is reported once to the reader and makes
// alive() false, so the supervisor treats it as an unplugged adapter. With
// the com-port option, the server's suspend notice holds output until it
// resumes; its modem-state notices drive modemLines() and the watch.
// Without it, every line request answers "not supported".
// Made by the system's PortFactory; owned by SerialLink.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/NetworkAddress.h"
#include "platform/Rfc2217Client.h"
#include "platform/SerialPort.h"
#include "platform/TcpConnector.h"

class QSocketNotifier;
class QTimer;

class TcpPort : public SerialPort {
 public:
  static constexpr int kConnectTimeoutMs = 5000;

  explicit TcpPort(std::string name);
  ~TcpPort() override;
  TcpPort(const TcpPort&) = delete;
  TcpPort& operator=(const TcpPort&) = delete;

  const std::string& address() const override { return m_name; }
  PortAnswer open() override;
  void whenReady(std::function<void(PortAnswer)> ready) override;
  PortFailure lastFailure() const override { return m_failure; }
  bool isHeld() const override { return m_phase != Phase::Closed; }
  bool alive() override;
  PortAnswer configure(const LineSettings& settings) override;
  void purgeInput() override;
  int bytesWaiting() override;
  int read(char* buffer, int maxBytes) override;
  int writeSome(const char* data, int count) override;
  int outputHeld() override;
  void watchWritable(std::function<void()> writable) override;
  void watchReadable(std::function<void()> readable) override;
  PortAnswer setDtr(bool on) override;
  PortAnswer setRts(bool on) override;
  PortAnswer sendBreak(int milliseconds) override;
  PortAnswer modemLines(ModemLines& lines) override;
  PortAnswer watchModemLines(std::function<void(const ModemLines&)> changed) override;
  void watchRefusals(std::function<void(const PortAnswer&)> refused) override {
    m_refused = std::move(refused);
  }
  void close() override;

 private:
  enum class Phase {
    Closed,       // nothing held
    Connecting,   // the host is being looked up or connected to
    Settling,     // connected; a raw connection that closes at once is a refusal
    Negotiating,  // connected; the server has yet to take the com-port option and answer
    Ready,        // in use
  };

  void connected(TcpConnector::Outcome outcome);
  // Takes what the socket has (the server's protocol commands answered),
  // then says what changed; false once the connection has ended.
  void pump();
  bool receive();
  // Sends what waits in the output queue as far as the socket takes it;
  // false when the connection failed.
  bool flush();
  // Queues the protocol bytes the client has for the server and sends them.
  void sendProtocol();
  void checkNegotiation();
  void becomeReady();
  void fail(PortFailure::Step step, int error, std::string text);
  void connectionEnded();
  void updateWriteWatch();
  PortAnswer lineRequest(const std::function<void(rfc2217::Client&)>& request);
  void endBreak();
  size_t inboxSize() const { return m_inbox.size() - m_inboxStart; }

  const std::string m_name;
  std::optional<NetworkAddress> m_address;
  Phase m_phase = Phase::Closed;
  int m_fd = -1;
  bool m_ended = false;
  PortFailure m_failure;
  TcpConnector m_connector;
  std::optional<rfc2217::Client> m_client;
  std::function<void(PortAnswer)> m_ready;
  std::optional<PortAnswer> m_outcome;  // how the open ended, until whenReady takes it
  std::unique_ptr<QTimer> m_deadline;
  std::string m_inbox;
  size_t m_inboxStart = 0;
  std::string m_outbox;
  std::unique_ptr<QSocketNotifier> m_readWatch;
  std::unique_ptr<QSocketNotifier> m_writeWatch;
  std::function<void()> m_readable;
  std::function<void()> m_writable;
  std::function<void(const ModemLines&)> m_modemChanged;
  std::function<void(const PortAnswer&)> m_refused;
  ModemLines m_modemShown;
  std::unique_ptr<QTimer> m_breakEnd;
  bool m_breaking = false;
  std::shared_ptr<const bool> m_lives = std::make_shared<const bool>(true);
};
