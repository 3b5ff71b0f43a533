#pragma once
// Rfc2217Client: the client's side of the com-port option of Telnet, which
// carries a serial line's settings, its control lines and its modem status
// over one TCP connection to a serial server.
//
// On creation it offers binary transfer both ways, suppress-go-ahead both
// ways and the com-port option; it answers the server's offers and requests
// so that no option is negotiated twice (an answer only where the state
// changes, so two programs never bounce the same option for ever). Requests
// made before the server has accepted the com-port option wait and go out
// with its acceptance. Every request that the server answers with the value
// it set (rate, data bits, parity, stop bits, flow control, DTR, RTS, break)
// is remembered until its answer comes; an answer with another value than
// the one asked for is a mismatch, reported in the words of a local refusal.
// The server's modem-state notices give the modem lines; its suspend and
// resume notices say when the program must hold its output.
//
// Toolkit-free and without I/O: the network port hands it what it receives
// and sends what takeOutgoing() gives, with data escaped by escapeData().

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SerialPort.h"
#include "platform/TelnetCodec.h"

namespace rfc2217 {

// Sub-commands of the com-port option, as the client sends them; the
// server answers with the same number plus kServerOffset.
inline constexpr unsigned char kSetBaudRate = 1;
inline constexpr unsigned char kSetDataSize = 2;
inline constexpr unsigned char kSetParity = 3;
inline constexpr unsigned char kSetStopSize = 4;
inline constexpr unsigned char kSetControl = 5;
inline constexpr unsigned char kNotifyLineState = 6;
inline constexpr unsigned char kNotifyModemState = 7;
inline constexpr unsigned char kFlowControlSuspend = 8;
inline constexpr unsigned char kFlowControlResume = 9;
inline constexpr unsigned char kSetLineStateMask = 10;
inline constexpr unsigned char kSetModemStateMask = 11;
inline constexpr unsigned char kPurgeData = 12;
inline constexpr unsigned char kServerOffset = 100;

// Values of SET-CONTROL.
inline constexpr unsigned char kFlowNone = 1;
inline constexpr unsigned char kFlowXonXoff = 2;
inline constexpr unsigned char kFlowHardware = 3;
inline constexpr unsigned char kBreakOn = 5;
inline constexpr unsigned char kBreakOff = 6;
inline constexpr unsigned char kDtrOn = 8;
inline constexpr unsigned char kDtrOff = 9;
inline constexpr unsigned char kRtsOn = 11;
inline constexpr unsigned char kRtsOff = 12;

// PURGE-DATA: what the server has received from the device and not yet sent.
inline constexpr unsigned char kPurgeReceived = 1;

// The bits of a modem-state notice.
inline constexpr unsigned char kModemCts = 0x10;
inline constexpr unsigned char kModemDsr = 0x20;
inline constexpr unsigned char kModemRi = 0x40;
inline constexpr unsigned char kModemDcd = 0x80;

class Client {
 public:
  enum class ComPort { Asked, Accepted, Refused };

  Client();

  // Bytes from the server: the line's bytes are appended to `data`.
  void receive(std::string_view bytes, std::string& data);
  // Protocol bytes waiting to go to the server; empties the queue.
  std::string takeOutgoing();
  // Bytes for the device, 255 doubled, appended to `out`.
  static void escapeData(std::string_view bytes, std::string& out) { telnet::appendEscaped(bytes, out); }

  // Rate, data bits, parity, stop bits and flow control.
  void requestSettings(const LineSettings& settings);
  void requestDtr(bool on);
  void requestRts(bool on);
  void requestBreak(bool on);
  // Drops what the server holds from the device for us.
  void requestPurgeReceived();

  ComPort comPort() const { return m_comPort; }
  // True while a request waits for its answer.
  bool answersPending() const { return !m_pending.empty(); }
  // The first answer since the last call that did not match its request,
  // as "скорость 115200 бод" (what was asked for and not taken).
  std::optional<std::string> takeMismatch();
  // The modem lines of the server's last notice; known once one came.
  const ModemLines& modemLines() const { return m_modem; }
  bool modemLinesKnown() const { return m_modemKnown; }
  // The server has asked the program to hold its output.
  bool suspended() const { return m_suspended; }

 private:
  // Where an option stands on one side of the connection.
  enum class Side { No, Asked, Yes };
  struct Pending {
    unsigned char command;
    std::string value;  // the value asked for, as sent
    std::string words;  // what a mismatch says
  };

  void negotiate(const telnet::Command& command);
  void answer(const telnet::Command& command);
  void request(unsigned char command, std::string value, std::string words);
  void control(unsigned char value, std::string words);

  telnet::Parser m_parser;
  std::string m_outgoing;
  // Requests made before the server accepted the option.
  std::string m_held;
  Side m_us[256] = {};
  Side m_him[256] = {};
  ComPort m_comPort = ComPort::Asked;
  std::deque<Pending> m_pending;
  std::optional<std::string> m_mismatch;
  ModemLines m_modem;
  bool m_modemKnown = false;
  bool m_suspended = false;
};

}  // namespace rfc2217
