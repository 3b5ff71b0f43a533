/*
 * Drives rfc2217::Client entirely through byte strings. takeOutgoing drains what the client would
 * send. receive parses server bytes and appends any plain data to its second argument. Accessors
 * report the com-port state, pending answers, the first mismatch, the modem lines and suspension.
 * Requests made before the server takes the com-port option are held and go out once it does. The
 * fixture drains the opening offers, feeds a full acceptance, and drains again, so its tests see
 * only their own requests.
 */
#include "platform/Rfc2217Client.h"

#include <gtest/gtest.h>

#include <string>
#include "support/ByteString.h"

namespace {

using rfc2217::Client;

// Wraps a payload in the option-44 subnegotiation frame the tests expect, 255 250 44 before and
// 255 240 after. The payload is inserted as given, with no doubling of 255.
std::string comPort(std::initializer_list<int> payload) {
  return bytes({255, 250, 44}) + bytes(payload) + bytes({255, 240});
}

// A client whose offers the server has taken, its first bytes sent.
struct Rfc2217ClientAccepted : ::testing::Test {
  Rfc2217ClientAccepted() {
    client.takeOutgoing();
    std::string data;
    // The server takes option 44 and both sides of options 0 and 3. The second takeOutgoing drops
    // whatever this acceptance made the client send.
    client.receive(bytes({255, 253, 44, 255, 253, 0, 255, 251, 0, 255, 253, 3, 255, 251, 3}), data);
    client.takeOutgoing();
  }
  std::string feed(const std::string& stream) {
    std::string data;
    client.receive(stream, data);
    return data;
  }
  Client client;
};

TEST(Rfc2217Client, OffersItsOptionsAndHoldsRequestsUntilTheServerTakesTheComPort) {
  Client client;
  EXPECT_EQ(client.takeOutgoing(), bytes({255, 251, 0, 255, 253, 0, 255, 251, 3, 255, 253, 3, 255, 251, 44}));
  client.requestDtr(true);
  EXPECT_EQ(client.takeOutgoing(), "") << "nothing goes out before the option is taken";
  std::string data;
  client.receive(bytes({255, 253, 44}), data);
  EXPECT_EQ(client.comPort(), Client::ComPort::Accepted);
  // Once option 44 is taken, two messages the client sends on acceptance go out, and then the held
  // DTR-on request, {5, 8}.
  EXPECT_EQ(client.takeOutgoing(), comPort({11, 255, 255}) + comPort({10, 0}) + comPort({5, 8}));
}

TEST(Rfc2217Client, AnswersOffersOnlyWhereTheStateChanges) {
  struct Case {
    const char* what;
    std::string server;
    std::string reply;
  };
  // Each case uses a fresh client. A reply is expected only where the server's offer changes the
  // option's state, and an option already taken twice gets no answer.
  const Case cases[] = {
      {"the options it asked for, taken", bytes({255, 253, 0, 255, 251, 0, 255, 253, 3, 255, 251, 3}), ""},
      {"taken twice", bytes({255, 253, 0, 255, 253, 0}), ""},
      {"an option it does not do", bytes({255, 253, 1}), bytes({255, 252, 1})},
      {"an option it does not want", bytes({255, 251, 1}), bytes({255, 254, 1})},
      {"binary given up after it was on", bytes({255, 251, 0, 255, 252, 0}), bytes({255, 254, 0})},
      {"binary refused outright", bytes({255, 252, 0}), ""},
  };
  for (const Case& c : cases) {
    Client client;
    client.takeOutgoing();
    std::string data;
    client.receive(c.server, data);
    EXPECT_EQ(client.takeOutgoing(), c.reply) << c.what;
    EXPECT_EQ(data, "") << c.what;
  }
}

TEST(Rfc2217Client, AServerWithoutTheComPortOptionIsTold) {
  Client client;
  client.requestDtr(true);
  std::string data;
  client.receive(bytes({255, 254, 44}), data);
  EXPECT_EQ(client.comPort(), Client::ComPort::Refused);
  // With the option refused, the held DTR request is dropped rather than kept waiting for an
  // answer.
  EXPECT_FALSE(client.answersPending());
}

TEST_F(Rfc2217ClientAccepted, SendsTheLineSettingsAsTheOptionSpellsThem) {
  struct Case {
    LineSettings settings;
    std::string sent;
  };
  // The rate is sent as four big-endian bytes. For example, 115200 = 0x0001C200 gives 0 1 0xC2
  // 0x00, and 9600 = 0x2580 gives 0 0 0x25 0x80.
  const Case cases[] = {
      {{115200, 8, 0, Parity::None, FlowControl::None},
       comPort({1, 0, 1, 0xC2, 0x00}) + comPort({2, 8}) + comPort({3, 1}) + comPort({4, 1}) +
           comPort({5, 1})},
      {{9600, 7, 2, Parity::Even, FlowControl::RtsCts},
       comPort({1, 0, 0, 0x25, 0x80}) + comPort({2, 7}) + comPort({3, 3}) + comPort({4, 2}) +
           comPort({5, 3})},
      {{300, 5, 1, Parity::Space, FlowControl::XonXoff},
       comPort({1, 0, 0, 0x01, 0x2C}) + comPort({2, 5}) + comPort({3, 5}) + comPort({4, 3}) +
           comPort({5, 2})},
      // A typed rate with a 255 in it goes out doubled.
      {{0x00FFFF, 6, 0, Parity::Mark, FlowControl::None},
       comPort({1, 0, 0, 255, 255, 255, 255}) + comPort({2, 6}) + comPort({3, 4}) + comPort({4, 1}) +
           comPort({5, 1})},
  };
  for (const Case& c : cases) {
    client.requestSettings(c.settings);
    EXPECT_EQ(client.takeOutgoing(), c.sent) << c.settings.baudRate;
  }
}

TEST_F(Rfc2217ClientAccepted, SendsTheControlLinesAndThePurge) {
  client.requestDtr(true);
  client.requestDtr(false);
  client.requestRts(true);
  client.requestRts(false);
  client.requestBreak(true);
  client.requestBreak(false);
  client.requestPurgeReceived();
  // The requests go out in call order. DTR on and off map to 8 and 9, RTS to 11 and 12, break to 5
  // and 6, and the purge of received data to {12, 1}.
  EXPECT_EQ(client.takeOutgoing(), comPort({5, 8}) + comPort({5, 9}) + comPort({5, 11}) + comPort({5, 12}) +
                                       comPort({5, 5}) + comPort({5, 6}) + comPort({12, 1}));
}

TEST_F(Rfc2217ClientAccepted, ChecksEachAnswerAgainstItsRequest) {
  struct Case {
    const char* what;
    std::string answers;
    std::optional<std::string> mismatch;
  };
  // Each answer carries its request's code plus 100, so 101 answers a rate request. The order of
  // the answers does not matter.
  const Case cases[] = {
      {"all as asked, in another order",
       comPort({105, 8}) + comPort({104, 1}) + comPort({101, 0, 1, 0xC2, 0x00}) + comPort({102, 8}) +
           comPort({103, 1}) + comPort({105, 1}),
       std::nullopt},
      {"another rate", comPort({101, 0, 0, 0x25, 0x80}), "скорость 115200 бод"},
      {"no parity taken", comPort({103, 1}) + comPort({101, 0, 1, 0xC2, 0x00}) + comPort({103, 3}),
       std::nullopt},
      {"DTR left off", comPort({105, 9}), "включение DTR"},
  };
  for (const Case& c : cases) {
    Client fresh;
    std::string data;
    fresh.receive(bytes({255, 253, 44}), data);
    fresh.requestSettings({115200, 8, 0, Parity::None, FlowControl::None});
    fresh.requestDtr(true);
    fresh.takeOutgoing();
    fresh.receive(c.answers, data);
    EXPECT_EQ(fresh.takeMismatch(), c.mismatch) << c.what;
  }
}

TEST_F(Rfc2217ClientAccepted, AllAnsweredOnlyWhenTheLastAnswerCame) {
  client.requestSettings({9600, 8, 0, Parity::Odd, FlowControl::None});
  EXPECT_TRUE(client.answersPending());
  // Four of the five answers for a settings request leave it pending. Only the flow-control
  // answer, 105, completes it.
  feed(comPort({101, 0, 0, 0x25, 0x80}) + comPort({102, 8}) + comPort({103, 2}) + comPort({104, 1}));
  EXPECT_TRUE(client.answersPending());
  feed(comPort({105, 1}));
  EXPECT_FALSE(client.answersPending());
  EXPECT_EQ(client.takeMismatch(), std::nullopt);
}

TEST_F(Rfc2217ClientAccepted, ModemNoticesGiveTheLinesAndSuspendHoldsOutput) {
  EXPECT_FALSE(client.modemLinesKnown());
  // The notice cut into single bytes, with data on both sides.
  const std::string stream = "a" + comPort({107, 0x10 | 0x80 | 0x01}) + "b";
  std::string data;
  // Feeding one byte per receive call shows the parser keeps a partly read notice across calls and
  // still passes the data bytes around it.
  for (char c : stream) data += feed(std::string(1, c));
  EXPECT_EQ(data, "ab");
  EXPECT_TRUE(client.modemLinesKnown());
  EXPECT_EQ(client.modemLines(), (ModemLines{true, false, true, false}));
  feed(comPort({107, 0x20 | 0x40}));
  EXPECT_EQ(client.modemLines(), (ModemLines{false, true, false, true}));

  // Notice 108 sets suspended() and 109 clears it. Neither carries a payload.
  feed(comPort({108}));
  EXPECT_TRUE(client.suspended());
  feed(comPort({109}));
  EXPECT_FALSE(client.suspended());
}

}  // namespace
