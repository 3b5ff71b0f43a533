// What a serial server sends on a port with the com-port option, over any
// bytes: the client takes the stream whole and again cut into pieces (the
// first input byte picks their size), with requests of its own in between.
// What must hold: the cut makes no difference to the line's bytes, to what
// the client answers or to the state it ends in; the line's bytes, escaped
// as the client sends them, read back as they were.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "platform/Rfc2217Client.h"
#include "support/ByteString.h"

namespace {

struct Outcome {
  std::string data;
  std::string sent;
  bool pending;
  bool suspended;
  bool modemKnown;
  ModemLines modem;
  int comPort;
};

Outcome run(std::string_view stream, size_t piece) {
  rfc2217::Client client;
  client.requestSettings({115200, 8, 0, Parity::None, FlowControl::None});
  client.requestDtr(true);
  Outcome out{};
  out.sent = client.takeOutgoing();
  for (size_t at = 0; at < stream.size(); at += piece) {
    client.receive(stream.substr(at, piece), out.data);
    out.sent += client.takeOutgoing();
  }
  out.pending = client.answersPending();
  out.suspended = client.suspended();
  out.modemKnown = client.modemLinesKnown();
  out.modem = client.modemLines();
  out.comPort = static_cast<int>(client.comPort());
  return out;
}

}  // namespace

std::vector<std::string> fuzzSeeds() {
  const std::string accept = bytes({255, 253, 44, 255, 251, 0, 255, 253, 0, 255, 251, 3, 255, 253, 3});
  const std::string answers =
      bytes({255, 250, 44, 101, 0, 1, 0xC2, 0, 255, 240, 255, 250, 44, 105, 8, 255, 240});
  const std::string modem = bytes({255, 250, 44, 107, 0xB1, 255, 240, 255, 250, 44, 108, 255, 240});
  return {std::string(1, '\x03') + accept + "hello" + answers + modem,
          std::string(1, '\x01') + bytes({255, 254, 44, 'a', 255, 255, 'b'}),
          std::string(1, '\x05') + bytes({255, 250, 44}) + std::string(300, 'x') + bytes({255, 240})};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 16;
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Outcome whole = run(stream, stream.size() + 1);
  const Outcome cut = run(stream, piece);
  fuzzCheck(whole.data == cut.data, "the line's bytes do not depend on the cut");
  fuzzCheck(whole.sent == cut.sent, "the answers do not depend on the cut");
  fuzzCheck(whole.pending == cut.pending && whole.suspended == cut.suspended &&
                whole.modemKnown == cut.modemKnown && whole.modem == cut.modem &&
                whole.comPort == cut.comPort,
            "the state does not depend on the cut");
  fuzzCheck(whole.data.size() <= stream.size(), "no byte comes from nowhere");

  std::string escaped;
  rfc2217::Client::escapeData(stream, escaped);
  rfc2217::Client reader;
  std::string back;
  reader.receive(escaped, back);
  fuzzCheck(back == stream, "escaped bytes read back as they were");
  return 0;
}
