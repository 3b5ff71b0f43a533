#include "platform/TelnetCodec.h"

namespace telnet {

void Parser::feed(std::string_view bytes, std::string& data, std::vector<Command>& commands) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (m_state == State::Data) {
      // Everything up to the next IAC is data as it stands: one append.
      const std::size_t iac = bytes.find(static_cast<char>(kIac), i);
      data.append(bytes.substr(i, iac == std::string_view::npos ? std::string_view::npos : iac - i));
      if (iac == std::string_view::npos) return;
      m_state = State::Iac;
      i = iac;
      continue;
    }
    const char ch = bytes[i];
    const auto byte = static_cast<unsigned char>(ch);
    switch (m_state) {
      case State::Data:  // taken a run at a time above
        break;
      case State::Iac:
        if (byte == kIac) {
          data.push_back(ch);
          m_state = State::Data;
        } else if (byte >= kWill) {
          m_verb = byte;
          m_state = State::Verb;
        } else if (byte == kSb) {
          m_state = State::SubOption;
        } else {
          // A command of one byte (NOP, GA, a stray SE...) carries nothing
          // for a serial line.
          m_state = State::Data;
        }
        break;
      case State::Verb:
        commands.push_back({Command::Kind::Negotiation, m_verb, byte, {}});
        m_state = State::Data;
        break;
      case State::SubOption:
        m_sub = {Command::Kind::Subcommand, kSb, byte, {}};
        m_subTooLong = false;
        m_state = State::SubPayload;
        break;
      case State::SubPayload:
        if (byte == kIac) {
          m_state = State::SubIac;
        } else if (m_sub.payload.size() < kMaxSubcommand) {
          m_sub.payload.push_back(ch);
        } else {
          m_subTooLong = true;
        }
        break;
      case State::SubIac:
        if (byte == kIac) {
          if (m_sub.payload.size() < kMaxSubcommand)
            m_sub.payload.push_back(ch);
          else
            m_subTooLong = true;
          m_state = State::SubPayload;
        } else if (byte == kSe) {
          if (!m_subTooLong) commands.push_back(std::move(m_sub));
          m_sub = {};
          m_state = State::Data;
        } else {
          // IAC and anything but SE inside a sub-command: the peer broke it
          // off; the byte is read as the command it begins.
          m_sub = {};
          m_state = State::Iac;
          feed(std::string_view(&ch, 1), data, commands);
        }
        break;
    }
  }
}

std::string negotiation(unsigned char verb, unsigned char option) {
  return {static_cast<char>(kIac), static_cast<char>(verb), static_cast<char>(option)};
}

std::string subcommand(unsigned char option, std::string_view payload) {
  std::string out{static_cast<char>(kIac), static_cast<char>(kSb), static_cast<char>(option)};
  appendEscaped(payload, out);
  out.push_back(static_cast<char>(kIac));
  out.push_back(static_cast<char>(kSe));
  return out;
}

void appendEscaped(std::string_view bytes, std::string& out) {
  for (const char ch : bytes) {
    out.push_back(ch);
    if (static_cast<unsigned char>(ch) == kIac) out.push_back(ch);
  }
}

}  // namespace telnet
