/*
 * Implements the client side of the Telnet com-port option. The constructor queues offers for
 * binary, suppress-go-ahead and com-port, and parks the two mask requests in m_held. receive()
 * runs the parser and sends each negotiation to negotiate() and each com-port sub-command to
 * answer(). request() writes to m_outgoing once the server has accepted com-port and to m_held
 * before that; negotiate() flushes m_held on DO COM-PORT or clears it on DONT. Each request waits
 * in m_pending until answer() pairs a reply with it, and a reply with a different value sets the
 * mismatch that takeMismatch() hands out once.
 */
#include "platform/Rfc2217Client.h"

#include "core/Translate.h"
#include "platform/LineSettingsText.h"

namespace rfc2217 {

namespace {

using namespace telnet;

// Options we enable on our side when the server sends DO; any other option gets WONT.
bool weOffer(unsigned char option) {
  return option == kBinary || option == kSuppressGoAhead || option == kComPort;
}

// Options we let the server enable with WILL; com-port is not among them, since only the client
// side carries it.
bool weAccept(unsigned char option) {
  return option == kBinary || option == kSuppressGoAhead;
}

// The SET-CONTROL values come in families that each answer for one thing:
// outbound flow control (0..3), break (4..6), DTR (7..9), RTS (10..12);
// the rest stand for themselves.
int controlFamily(unsigned char value) {
  if (value <= 3) return 0;
  // Example: 8 (DTR on) gives (8-1)/3 = 2 and 9 (DTR off) gives (9-1)/3 = 2, so a DTR answer
  // matches a pending DTR request whatever value it carries.
  if (value <= 12) return (value - 1) / 3;
  return value;
}

std::string byteValue(unsigned char value) {
  return std::string(1, static_cast<char>(value));
}

std::string onOff(const std::string& line, bool on) {
  return fillIn(
      on ? translateText("Rfc2217Client", "включение %1") : translateText("Rfc2217Client", "выключение %1"),
      {line});
}

}  // namespace

Client::Client() {
  m_outgoing += negotiation(kWill, kBinary) + negotiation(kDo, kBinary);
  m_outgoing += negotiation(kWill, kSuppressGoAhead) + negotiation(kDo, kSuppressGoAhead);
  m_outgoing += negotiation(kWill, kComPort);
  // Marked Asked, so the server's DO or WILL is taken as the reply to these offers and not
  // answered a second time.
  m_us[kBinary] = m_us[kSuppressGoAhead] = m_us[kComPort] = Side::Asked;
  m_him[kBinary] = m_him[kSuppressGoAhead] = Side::Asked;
  // Every change of the four modem lines, and only those, is to be told.
  m_held += subcommand(kComPort, std::string{static_cast<char>(kSetModemStateMask), static_cast<char>(0xFF)});
  // A line-state mask of 0 asks for no line-state notices.
  m_held += subcommand(kComPort, std::string{static_cast<char>(kSetLineStateMask), 0});
}

void Client::receive(std::string_view bytes, std::string& data) {
  std::vector<Command> commands;
  m_parser.feed(bytes, data, commands);
  for (const Command& command : commands) {
    // Sub-commands with an empty payload are skipped because answer() reads payload[0].
    if (command.kind == Command::Kind::Negotiation)
      negotiate(command);
    else if (command.option == kComPort && !command.payload.empty())
      answer(command);
  }
}

std::string Client::takeOutgoing() {
  return std::exchange(m_outgoing, {});
}

void Client::negotiate(const Command& command) {
  const unsigned char option = command.option;
  switch (command.verb) {
    case kDo:
      if (!weOffer(option)) {
        m_outgoing += negotiation(kWont, option);
      } else if (m_us[option] != Side::Yes) {
        // We answer WILL only from No. From Asked, this DO is the reply to our own offer, and
        // answering it would bounce the option back and forth.
        if (m_us[option] == Side::No) m_outgoing += negotiation(kWill, option);
        m_us[option] = Side::Yes;
        if (option == kComPort) {
          m_comPort = ComPort::Accepted;
          // Held requests now go out in the order they were made; request() already put them in
          // m_pending.
          m_outgoing += std::exchange(m_held, {});
        }
      }
      break;
    case kDont:
      if (m_us[option] == Side::Yes) m_outgoing += negotiation(kWont, option);
      m_us[option] = Side::No;
      if (option == kComPort) {
        m_comPort = ComPort::Refused;
        // No replies will come once the option is refused, so held bytes and pending requests are
        // dropped.
        m_held.clear();
        m_pending.clear();
      }
      break;
    case kWill:
      if (!weAccept(option)) {
        m_outgoing += negotiation(kDont, option);
      } else if (m_him[option] != Side::Yes) {
        if (m_him[option] == Side::No) m_outgoing += negotiation(kDo, option);
        m_him[option] = Side::Yes;
      }
      break;
    case kWont:
      if (m_him[option] == Side::Yes) m_outgoing += negotiation(kDont, option);
      m_him[option] = Side::No;
      break;
    default:
      break;
  }
}

void Client::answer(const Command& command) {
  const auto code = static_cast<unsigned char>(command.payload[0]);
  const std::string value = command.payload.substr(1);
  switch (code) {
    case kServerOffset + kNotifyModemState:
      if (value.empty()) return;
      {
        const auto bits = static_cast<unsigned char>(value[0]);
        m_modem = {(bits & kModemCts) != 0, (bits & kModemDsr) != 0, (bits & kModemDcd) != 0,
                   (bits & kModemRi) != 0};
        m_modemKnown = true;
      }
      return;
    case kServerOffset + kFlowControlSuspend:
      m_suspended = true;
      return;
    case kServerOffset + kFlowControlResume:
      m_suspended = false;
      return;
    default:
      break;
  }
  // Only codes above the offset are replies. For example, 101 becomes asked = 1, the baud-rate
  // request.
  if (code <= kServerOffset) return;
  const unsigned char asked = code - kServerOffset;
  // The oldest pending request for the same command wins. For SET-CONTROL it must also be in the
  // same family, so an RTS reply never settles a pending DTR request.
  for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
    if (it->command != asked) continue;
    if (asked == kSetControl && (value.empty() || it->value.empty() ||
                                 controlFamily(static_cast<unsigned char>(value[0])) !=
                                     controlFamily(static_cast<unsigned char>(it->value[0]))))
      continue;
    // Only the first mismatch since the last takeMismatch() is kept.
    if (value != it->value && !m_mismatch) m_mismatch = it->words;
    m_pending.erase(it);
    return;
  }
  // An answer nobody waits for (the server telling of a change made
  // elsewhere, or a second answer) changes nothing here.
}

void Client::request(unsigned char command, std::string value, std::string words) {
  std::string payload = byteValue(command) + value;
  (m_comPort == ComPort::Accepted ? m_outgoing : m_held) += subcommand(kComPort, payload);
  if (m_comPort != ComPort::Refused) m_pending.push_back({command, std::move(value), std::move(words)});
}

void Client::control(unsigned char value, std::string words) {
  request(kSetControl, byteValue(value), std::move(words));
}

void Client::requestSettings(const LineSettings& settings) {
  const auto rate = static_cast<unsigned int>(settings.baudRate);
  // The rate goes out as four bytes, most significant first: 115200 = 0x0001C200 is sent as 00 01
  // C2 00.
  request(kSetBaudRate,
          {static_cast<char>(rate >> 24), static_cast<char>(rate >> 16), static_cast<char>(rate >> 8),
           static_cast<char>(rate)},
          rateText(settings.baudRate));
  request(kSetDataSize, byteValue(static_cast<unsigned char>(settings.dataBits)), frameText(settings));
  static constexpr unsigned char kParityCodes[] = {1, 2, 3, 4, 5};  // none, odd, even, mark, space
  // The parity enum order None, Odd, Even, Mark, Space indexes codes 1 to 5.
  request(kSetParity, byteValue(kParityCodes[static_cast<int>(settings.parity)]),
          parityText(settings.parity));
  // Stop-bit code 0 is one stop bit, 1 one and a half, 2 two.
  static constexpr unsigned char kStopCodes[] = {1, 3, 2};
  // A stop-bit code outside 0..2 falls back to one stop bit.
  const int stop = settings.stopBitsCode >= 0 && settings.stopBitsCode <= 2 ? settings.stopBitsCode : 0;
  request(kSetStopSize, byteValue(kStopCodes[stop]), frameText(settings));
  static constexpr unsigned char kFlowCodes[] = {kFlowNone, kFlowHardware, kFlowXonXoff};  // as FlowControl
  // kFlowCodes is indexed in FlowControl order (None, RtsCts, XonXoff), which is not the order of
  // the protocol codes.
  control(kFlowCodes[static_cast<int>(settings.flowControl)], flowText(settings.flowControl));
}

void Client::requestDtr(bool on) {
  control(on ? kDtrOn : kDtrOff, onOff("DTR", on));
}

void Client::requestRts(bool on) {
  control(on ? kRtsOn : kRtsOff, onOff("RTS", on));
}

void Client::requestBreak(bool on) {
  control(on ? kBreakOn : kBreakOff, onOff(translateText("Rfc2217Client", "состояния BREAK"), on));
}

// Unlike request(), this does not add the purge to m_pending, so its reply finds no pending entry
// and is ignored.
void Client::requestPurgeReceived() {
  // Nothing to check in its answer: the buffer is empty either way.
  std::string payload{static_cast<char>(kPurgeData), static_cast<char>(kPurgeReceived)};
  (m_comPort == ComPort::Accepted ? m_outgoing : m_held) += subcommand(kComPort, payload);
}

std::optional<std::string> Client::takeMismatch() {
  return std::exchange(m_mismatch, std::nullopt);
}

}  // namespace rfc2217
