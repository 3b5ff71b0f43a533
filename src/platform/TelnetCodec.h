#pragma once
// TelnetCodec: the Telnet byte stream a serial server speaks on a port with
// the com-port option: the bytes of the line, with every 255 (IAC) doubled,
// and between them commands that begin with IAC: an option offered or asked
// for (IAC WILL/WONT/DO/DONT option) and an option's sub-command
// (IAC SB option ... IAC SE, with 255 doubled inside too).
//
// TelnetParser takes the stream in whatever pieces the network hands over
// (a command may be cut anywhere, even between IAC and its verb) and never
// fails: any byte sequence gives data and commands; a sub-command longer
// than kMaxSubcommand is dropped whole, a stray command byte is ignored.
// The encoders build the bytes to send. Pure, used by Rfc2217Client.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace telnet {

inline constexpr unsigned char kSe = 240;
inline constexpr unsigned char kSb = 250;
inline constexpr unsigned char kWill = 251;
inline constexpr unsigned char kWont = 252;
inline constexpr unsigned char kDo = 253;
inline constexpr unsigned char kDont = 254;
inline constexpr unsigned char kIac = 255;

inline constexpr unsigned char kBinary = 0;
inline constexpr unsigned char kSuppressGoAhead = 3;
inline constexpr unsigned char kComPort = 44;

// The longest sub-command kept; the com-port option's longest is 5 bytes.
inline constexpr size_t kMaxSubcommand = 256;

struct Command {
  enum class Kind { Negotiation, Subcommand };
  Kind kind = Kind::Negotiation;
  unsigned char verb = 0;  // WILL, WONT, DO or DONT; SB for a sub-command
  unsigned char option = 0;
  std::string payload;  // a sub-command's bytes after the option, 255 no longer doubled

  bool operator==(const Command&) const = default;
};

class Parser {
 public:
  // Appends the line's bytes in `bytes` to `data` and the complete commands
  // to `commands`; what a piece ends in the middle of waits for the next.
  void feed(std::string_view bytes, std::string& data, std::vector<Command>& commands);

 private:
  enum class State { Data, Iac, Verb, SubOption, SubPayload, SubIac };
  State m_state = State::Data;
  unsigned char m_verb = 0;
  Command m_sub;
  bool m_subTooLong = false;
};

// IAC verb option.
std::string negotiation(unsigned char verb, unsigned char option);
// IAC SB option payload IAC SE, 255 doubled in the payload.
std::string subcommand(unsigned char option, std::string_view payload);
// Appends `bytes` to `out` with every 255 doubled.
void appendEscaped(std::string_view bytes, std::string& out);

}  // namespace telnet
