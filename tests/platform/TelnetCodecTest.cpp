/*
 * Checks the Telnet codec in both directions: a Parser that splits an incoming stream into plain
 * data and Command records, and encoders that build negotiations and sub-commands and escape data
 * bytes. Each parser case is fed whole and also in pieces of 1, 2 and 3 bytes. Whatever state the
 * Parser keeps between feed calls must therefore give the same result wherever a cut falls. The
 * last test ties both halves together: every byte value escaped by appendEscaped must come back
 * from the parser unchanged, with no command.
 */
#include "platform/TelnetCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/ByteString.h"

namespace {

using telnet::Command;

// Collects what a whole stream yields; parse passes the same two members to every feed call, so
// feed must add to them rather than replace them.
struct Parsed {
  std::string data;
  std::vector<Command> commands;
};

// Feeds `stream` cut into pieces of `piece` bytes.
Parsed parse(const std::string& stream, size_t piece) {
  telnet::Parser parser;
  Parsed out;
  // The last piece may be shorter because substr clips at the end: 11 bytes in pieces of 3 go in
  // as 3, 3, 3 and 2.
  for (size_t at = 0; at < stream.size(); at += piece)
    parser.feed(std::string_view(stream).substr(at, piece), out.data, out.commands);
  return out;
}

// Builds the expected record for a three-byte negotiation, whose payload is always empty.
Command negotiation(int verb, int option) {
  return {
      Command::Kind::Negotiation, static_cast<unsigned char>(verb), static_cast<unsigned char>(option), {}};
}

// The verb of an expected sub-command is kSb whatever option it carries.
Command sub(int option, const std::string& payload) {
  return {Command::Kind::Subcommand, telnet::kSb, static_cast<unsigned char>(option), payload};
}

TEST(TelnetParser, SeparatesDataFromCommandsHoweverTheStreamIsCut) {
  struct Case {
    const char* what;
    std::string stream;
    std::string data;
    std::vector<Command> commands;
  };
  // In the broken-off case the unfinished sub-command body is thrown away, and parsing goes on
  // with the command that interrupted it. In the doubled-255 case the body keeps a single 255, and
  // the following 255 240 ends it.
  const Case cases[] = {
      {"plain bytes", "AT\r\n", "AT\r\n", {}},
      {"doubled 255 is one data byte", bytes({'a', 255, 255, 'b'}), bytes({'a', 255, 'b'}), {}},
      {"negotiation between data", bytes({'x', 255, 251, 0, 'y'}), "xy", {negotiation(251, 0)}},
      {"sub-command with doubled 255 inside",
       bytes({255, 250, 44, 101, 0, 0, 255, 255, 255, 240, 'z'}),
       "z",
       {sub(44, bytes({101, 0, 0, 255}))}},
      {"one-byte commands vanish", bytes({'a', 255, 241, 'b', 255, 249}), "ab", {}},
      {"a sub-command broken off by another command",
       bytes({255, 250, 44, 107, 255, 253, 3, 'q'}),
       "q",
       {negotiation(253, 3)}},
      {"a stray SE is ignored", bytes({255, 240, 'k'}), "k", {}},
  };
  for (const Case& c : cases) {
    // A piece of the whole size feeds the stream in one call, while pieces of 1 split every
    // two-byte escape and every command.
    for (size_t piece : {c.stream.size(), size_t{1}, size_t{2}, size_t{3}}) {
      const Parsed parsed = parse(c.stream, piece);
      EXPECT_EQ(parsed.data, c.data) << c.what << ", pieces of " << piece;
      EXPECT_EQ(parsed.commands, c.commands) << c.what << ", pieces of " << piece;
    }
  }
}

TEST(TelnetParser, DropsASubCommandTooLongToBeOneAndGoesOn) {
  std::string stream = bytes({255, 250, 44});
  // The first sub-command body is ten bytes longer than kMaxSubcommand, so it must be dropped. The
  // parser must still get past it to the 'd' and the valid sub-command that follow.
  stream += std::string(telnet::kMaxSubcommand + 10, 'x');
  stream += bytes({255, 240, 'd', 255, 250, 44, 107, 0x30, 255, 240});
  // Pieces of 7 put the end of the overlong body and the start of the next sub-command at uneven
  // cuts.
  const Parsed parsed = parse(stream, 7);
  EXPECT_EQ(parsed.data, "d");
  ASSERT_EQ(parsed.commands.size(), 1u);
  EXPECT_EQ(parsed.commands[0], sub(44, bytes({107, 0x30})));
}

TEST(TelnetEncoders, DoubleEvery255) {
  EXPECT_EQ(telnet::negotiation(telnet::kWill, 44), bytes({255, 251, 44}));
  EXPECT_EQ(telnet::subcommand(44, bytes({1, 0, 0, 255, 0})),
            bytes({255, 250, 44, 1, 0, 0, 255, 255, 0, 255, 240}));
  // appendEscaped adds to what the string already holds; the leading '<' checks that the existing
  // content is kept.
  std::string out = "<";
  telnet::appendEscaped(bytes({255, 'a', 255, 255}), out);
  EXPECT_EQ(out, "<" + bytes({255, 255, 'a', 255, 255, 255, 255}));
}

TEST(TelnetParser, EscapedDataComesBackWhole) {
  std::string all;
  // All 256 values twice over, so 255 appears both alone and next to its neighbours.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  all += all;
  std::string escaped;
  telnet::appendEscaped(all, escaped);
  for (size_t piece : {size_t{1}, size_t{255}, escaped.size()}) {
    const Parsed parsed = parse(escaped, piece);
    EXPECT_EQ(parsed.data, all) << piece;
    EXPECT_TRUE(parsed.commands.empty());
  }
}

}  // namespace
