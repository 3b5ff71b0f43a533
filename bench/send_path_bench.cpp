// The send path without the port: tail templates, encoding, the echo entry
// and its append to a real log window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include "ui/LogWindow.h"

#include "platform/Cp1251.h"
#include "receive/LogEntry.h"
#include "transmit/ChecksumTemplates.h"
#include "transmit/PayloadEncoder.h"

namespace {

// Builds n printable characters that cycle through the 94 from '!' to '~'; at i = 94 the cycle
// wraps back to '!'.
std::string asciiLine(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>('!' + i % 94);
  return s;
}

// Builds `bytes` two-digit hex pairs separated by spaces, 3*bytes-1 characters in all, with the
// digits stepped by 7 and 13 so the pairs vary; i = 1 gives "7D".
std::string hexLine(size_t bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (size_t i = 0; i < bytes; ++i) {
    if (i) s += ' ';
    s += digits[(i * 7) % 16];
    s += digits[(i * 13) % 16];
  }
  return s;
}

// Each iteration runs one line through tail building, encoding, echo formatting and an append to a
// shown log window.
void sendPath(benchmark::State& state, const std::string& line, const std::string& tailTemplate,
              OutputMode mode) {
  LogWindow log;
  log.resize(937, 373);
  log.show();
  // A fixed time, so every iteration formats the same entry.
  LocalTime now{2024, 3, 5, 14, 3, 7, 125, 2};
  for (auto _ : state) {
    const std::string tail = ConvAddStr(tailTemplate, line, mode);
    const EncodedPayload payload = encodePayload(line, tail, mode);
    const std::string entry = sentEntry(payload.echo, now);
    log.appendPlainText(Cp1251::toUnicode(displayText(entry)));
    benchmark::DoNotOptimize(payload.bytes.data());
    // Clearing past 10000 blocks keeps the log from growing through the run, so later appends cost
    // the same as early ones.
    if (log.blockCount() > 10000) log.clear();
  }
  // The throughput counts only the line's bytes, not the tail's or the encoded payload's.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}

void BM_SendAscii250(benchmark::State& state) {
  sendPath(state, asciiLine(250), "*[XOR_8 (1..n)]$0D$0A", OutputMode::Ascii);
}
void BM_SendHex2048Bytes(benchmark::State& state) {
  sendPath(state, hexLine(2048), " [SUM_8(0..n)]", OutputMode::Hex);
}
BENCHMARK(BM_SendAscii250);
BENCHMARK(BM_SendHex2048Bytes);

}  // namespace
