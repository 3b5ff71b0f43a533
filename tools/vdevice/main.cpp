// vdevice: a virtual serial device on a pseudo-terminal, for tests, demos
// and benchmarks.
//
//   vdevice [--link PATH] [--mode echo|answer|silent] [--answer TEXT]
//           [--stream N --kind text|binary] [--sine N --rate R]
//   (--mode script too)
//
// It prints "ready <path>" once the line is raw and can be opened; <path> is
// the --link symlink when given (it then keeps pointing at the current
// pseudo-terminal across unplug/plug), else the /dev/pts/N slave.
// Device behaviour: echo sends back what it receives; answer sends TEXT and
// CR LF for every received line (CR, LF or CR LF ends a line); silent
// discards; script answers by its rules (ScriptedReplies.h), after
// each rule's delay, and stays silent where no rule matches. Received bytes
// are always counted.
// Control, one command per line on stdin, each answered by one stdout line:
//   mode echo | mode silent | mode answer TEXT   -> "mode ..." as given
//   stream N text|binary  -> "streamed N" once all N bytes are written
//                            ("stream aborted K" on unplug or a new stream)
//   sine N R COUNT        -> "sined COUNT" once COUNT lines of N series
//                            (1..16) went out, R lines a second (0: as fast
//                            as the line takes them); COUNT 0 never ends
//                            ("sine aborted K", K lines made, on unplug or
//                            a new sine)
//   mode script           -> "mode script"
//   reply T MS A          -> "reply added": in script mode, the bytes T (hex
//                            pairs without spaces) are answered MS ms later
//                            with the bytes A (hex; "-" for no answer)
//   replies clear         -> "replies cleared"
//   count                 -> "received N"
//   take RATE             -> "take RATE": reads at most RATE bytes a second
//                            from then on, as a line of that speed would
//                            carry them (0: as fast as they come); the pace
//                            starts again after a pause of the sender
//   digest                -> "digest N H": N bytes received since the start,
//                            H their ByteDigest in hex (see ByteDigest.h)
//   lines                 -> "lines N t1 .. tN": when each line received since
//                            the last "lines" ended, in microseconds of a
//                            monotonic clock (for the period of a sender)
//   turnarounds           -> "turnarounds N d1 .. dN": in answer mode, from the
//                            last byte of each answer written to the first
//                            byte received after it, in microseconds, since
//                            the last "turnarounds"
//   termios               -> "termios <baud> <databits> <stopbits>"
//   unplug                -> "unplugged"      (master closed, link removed)
//   plug                  -> "plugged <path>" (a new pty, link re-pointed)
//   quit                  -> "bye"            (also on end of stdin, SIGTERM)
// The streamed bytes are StreamPattern::make(kind, N), see StreamPattern.h;
// the sine lines are SinePattern::line(k, N), see SinePattern.h.
// Everything waits in one poll(); a closed master is never polled.

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ByteDigest.h"
#include "PtyEnd.h"
#include "ScriptedReplies.h"
#include "SinePattern.h"
#include "StreamPattern.h"

namespace {

volatile sig_atomic_t g_stop = 0;
void onSignal(int) {
  g_stop = 1;
}

enum class Mode { Echo, Answer, Silent, Script };

// Hex pairs without separators ("0103") as bytes; false when malformed.
bool fromHex(const std::string& text, std::string& bytes) {
  if (text == "-") return bytes.clear(), true;
  if (text.size() % 2 != 0) return false;
  bytes.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = text.substr(i, 2);
    const long value = std::strtol(pair.c_str(), &end, 16);
    if (*end != '\0') return false;
    bytes += static_cast<char>(value);
  }
  return true;
}

// Output beyond this much unsent echo makes the device stop reading, the
// way a real device with a full buffer would hold its input.
constexpr size_t kMaxPendingEcho = 65536;
constexpr size_t kStreamChunk = 16384;

long long nowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// "NAME N v1 .. vN", and the values are forgotten.
std::string listed(const char* name, std::vector<long long>& values) {
  std::string line = name;
  line += ' ';
  line += std::to_string(values.size());
  for (long long v : values) {
    line += ' ';
    line += std::to_string(v);
  }
  values.clear();
  return line;
}

void say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

struct Stream {
  bool active = false;
  long total = 0;
  long generated = 0;
  long written = 0;
  StreamPattern::Generator generator{StreamPattern::Kind::Text};
  std::string queue;
};

struct Sine {
  bool active = false;
  int series = 1;
  double rate = 0;
  long count = 0;  // 0: without end
  long made = 0;
  long long startUs = 0;
  std::string queue;
};

class DeviceEmulator {
 public:
  DeviceEmulator(Mode mode, std::string answer, std::string link)
      : m_mode(mode), m_answer(std::move(answer)), m_pty(std::move(link)) {}

  bool start() { return m_pty.plug(); }
  const PtyEnd& pty() const { return m_pty; }

  // Handles one control line; false when the program should end.
  bool command(const std::string& line);
  void startStream(long count, StreamPattern::Kind kind);
  void startSine(int series, double rate, long count);
  // One round of poll(); false when the program should end.
  bool step();

 private:
  void received(const char* data, size_t n);
  void writePending();
  void abortStream();
  void abortSine();
  // Queues the sine lines due by now; returns ms until the next is due
  // (-1: none is waiting for its time).
  int queueDueSineLines();
  // With a reading pace: ms until the next read is due (0: now).
  int msUntilTake();
  void readStdin();

  Mode m_mode;
  std::string m_answer;
  PtyEnd m_pty;
  long m_received = 0;
  // The reading pace ("take"): bytes a second, and since when how many
  // were read at it.
  long m_takeRate = 0;
  long long m_takeStartUs = 0;
  long long m_takenAtPace = 0;
  ByteDigest m_digest;
  ScriptedReplies m_script;
  bool m_lastWasCr = false;
  std::string m_echo;
  std::vector<long long> m_lineEnds;     // monotonic us
  std::vector<long long> m_turnarounds;  // us
  long long m_answerWrittenAt = -1;      // the last answer's last byte, not yet answered
  Stream m_stream;
  Sine m_sine;
  std::string m_stdinBuffer;
  bool m_stdinOpen = true;
  bool m_quit = false;
};

bool DeviceEmulator::command(const std::string& line) {
  if (line == "mode echo") {
    m_mode = Mode::Echo;
    say(line);
  } else if (line == "mode silent") {
    m_mode = Mode::Silent;
    say(line);
  } else if (line.rfind("mode answer", 0) == 0) {
    m_mode = Mode::Answer;
    m_answer = line.size() > 12 ? line.substr(12) : std::string();
    say(line);
  } else if (line == "mode script") {
    m_mode = Mode::Script;
    say(line);
  } else if (line.rfind("reply ", 0) == 0) {
    char trigger[1024] = {};
    char answer[4096] = {};
    long delayMs = -1;
    std::string triggerBytes;
    std::string answerBytes;
    if (std::sscanf(line.c_str(), "reply %1023s %ld %4095s", trigger, &delayMs, answer) != 3 || delayMs < 0 ||
        !fromHex(trigger, triggerBytes) || triggerBytes.empty() || !fromHex(answer, answerBytes)) {
      say("error bad reply");
    } else {
      m_script.add({triggerBytes, delayMs * 1000, answerBytes});
      say("reply added");
    }
  } else if (line == "replies clear") {
    m_script.clear();
    say("replies cleared");
  } else if (line.rfind("stream ", 0) == 0) {
    char kind[16] = {};
    long count = 0;
    if (std::sscanf(line.c_str(), "stream %ld %15s", &count, kind) != 2 || count < 0 ||
        (std::string(kind) != "text" && std::string(kind) != "binary")) {
      say("error bad stream request");
    } else if (!m_pty.plugged()) {
      say("error unplugged");
    } else {
      startStream(count,
                  std::string(kind) == "text" ? StreamPattern::Kind::Text : StreamPattern::Kind::Binary);
    }
  } else if (line.rfind("sine ", 0) == 0) {
    int series = 0;
    double rate = -1;
    long count = -1;
    if (std::sscanf(line.c_str(), "sine %d %lf %ld", &series, &rate, &count) != 3 || series < 1 ||
        series > 16 || rate < 0 || count < 0) {
      say("error bad sine request");
    } else if (!m_pty.plugged()) {
      say("error unplugged");
    } else {
      startSine(series, rate, count);
    }
  } else if (line.rfind("take ", 0) == 0) {
    long rate = -1;
    if (std::sscanf(line.c_str(), "take %ld", &rate) != 1 || rate < 0) {
      say("error bad take request");
    } else {
      m_takeRate = rate;
      m_takeStartUs = nowUs();
      m_takenAtPace = 0;
      say("take " + std::to_string(rate));
    }
  } else if (line == "count") {
    say("received " + std::to_string(m_received));
  } else if (line == "digest") {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(m_digest.value()));
    say("digest " + std::to_string(m_received) + " " + hash);
  } else if (line == "lines") {
    say(listed("lines", m_lineEnds));
  } else if (line == "turnarounds") {
    say(listed("turnarounds", m_turnarounds));
  } else if (line == "termios") {
    say(m_pty.plugged() ? "termios " + m_pty.lineSettings() : std::string("error unplugged"));
  } else if (line == "unplug") {
    abortStream();
    abortSine();
    m_echo.clear();
    m_pty.unplug();
    say("unplugged");
  } else if (line == "plug") {
    if (m_pty.plugged() || m_pty.plug()) {
      say("plugged " + m_pty.publicPath());
    } else {
      say("error plug failed");
    }
  } else if (line == "quit") {
    say("bye");
    return false;
  } else {
    say("error unknown command");
  }
  return true;
}

void DeviceEmulator::startStream(long count, StreamPattern::Kind kind) {
  abortStream();
  m_stream = Stream{};
  m_stream.active = true;
  m_stream.total = count;
  m_stream.generator = StreamPattern::Generator(kind);
  if (count == 0) {
    m_stream.active = false;
    say("streamed 0");
  }
}

void DeviceEmulator::startSine(int series, double rate, long count) {
  abortSine();
  m_sine = Sine{};
  m_sine.active = true;
  m_sine.series = series;
  m_sine.rate = rate;
  m_sine.count = count;
  m_sine.startUs = nowUs();
}

void DeviceEmulator::abortSine() {
  if (!m_sine.active) return;
  say("sine aborted " + std::to_string(m_sine.made));
  m_sine.active = false;
  m_sine.queue.clear();
}

int DeviceEmulator::msUntilTake() {
  if (m_takeRate <= 0) return 0;
  const long long now = nowUs();
  const long long dueUs = m_takeStartUs + m_takenAtPace * 1000000 / m_takeRate;
  // Behind by more than a moment: the sender paused, and the pace starts
  // again from here rather than letting a burst through.
  if (now - dueUs > 50000) {
    m_takeStartUs = now;
    m_takenAtPace = 0;
    return 0;
  }
  return dueUs > now ? static_cast<int>((dueUs - now + 999) / 1000) : 0;
}

int DeviceEmulator::queueDueSineLines() {
  if (!m_sine.active) return -1;
  long due = m_sine.made + 64;
  if (m_sine.rate > 0) due = static_cast<long>((nowUs() - m_sine.startUs) * m_sine.rate / 1e6) + 1;
  if (m_sine.count > 0) due = std::min(due, m_sine.count);
  while (m_sine.made < due && m_sine.queue.size() < kStreamChunk)
    m_sine.queue += SinePattern::line(m_sine.made++, m_sine.series);
  if (!m_sine.queue.empty() || m_sine.rate <= 0 || (m_sine.count > 0 && m_sine.made >= m_sine.count))
    return -1;
  const long long nextUs = m_sine.startUs + static_cast<long long>(m_sine.made / m_sine.rate * 1e6);
  return static_cast<int>(std::max(0LL, (nextUs - nowUs() + 999) / 1000));
}

void DeviceEmulator::abortStream() {
  if (!m_stream.active) return;
  say("stream aborted " + std::to_string(m_stream.written));
  m_stream.active = false;
  m_stream.queue.clear();
}

void DeviceEmulator::received(const char* data, size_t n) {
  const long long at = nowUs();
  m_received += static_cast<long>(n);
  m_digest.add(std::string_view(data, n));
  if (m_answerWrittenAt >= 0 && n > 0) {
    m_turnarounds.push_back(at - m_answerWrittenAt);
    m_answerWrittenAt = -1;
  }
  if (m_mode == Mode::Echo) m_echo.append(data, n);
  if (m_mode == Mode::Script) m_script.received(data, n, at);
  for (size_t i = 0; i < n; ++i) {
    const bool cr = data[i] == '\r';
    // CR LF is one line end, not two.
    if (cr || (data[i] == '\n' && !m_lastWasCr)) {
      m_lineEnds.push_back(at);
      if (m_mode == Mode::Answer) m_echo += m_answer + "\r\n";
    }
    m_lastWasCr = cr;
  }
}

void DeviceEmulator::writePending() {
  // Answers and echoes go before streamed data, the way a device would
  // interleave its replies.
  m_echo += m_script.takeDue(nowUs());
  if (!m_echo.empty()) {
    ssize_t n = m_pty.write(m_echo.data(), m_echo.size());
    if (n > 0) m_echo.erase(0, static_cast<size_t>(n));
    if (m_echo.empty() && m_mode == Mode::Answer) m_answerWrittenAt = nowUs();
    return;
  }
  if (!m_stream.active) {
    if (m_sine.queue.empty()) return;
    ssize_t n = m_pty.write(m_sine.queue.data(), m_sine.queue.size());
    if (n > 0) m_sine.queue.erase(0, static_cast<size_t>(n));
    if (m_sine.queue.empty() && m_sine.count > 0 && m_sine.made >= m_sine.count) {
      m_sine.active = false;
      say("sined " + std::to_string(m_sine.count));
    }
    return;
  }
  if (m_stream.queue.empty() && m_stream.generated < m_stream.total) {
    size_t chunk = static_cast<size_t>(
        std::min<long>(static_cast<long>(kStreamChunk), m_stream.total - m_stream.generated));
    m_stream.queue.resize(chunk);
    m_stream.generator.fill(m_stream.queue.data(), chunk);
    m_stream.generated += static_cast<long>(chunk);
  }
  ssize_t n = m_pty.write(m_stream.queue.data(), m_stream.queue.size());
  if (n > 0) {
    m_stream.queue.erase(0, static_cast<size_t>(n));
    m_stream.written += n;
  }
  if (m_stream.written == m_stream.total) {
    m_stream.active = false;
    say("streamed " + std::to_string(m_stream.total));
  }
}

void DeviceEmulator::readStdin() {
  char buffer[4096];
  ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n <= 0) {
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    m_stdinOpen = false;  // whoever drove us is gone: end like "quit"
    m_quit = true;
    return;
  }
  m_stdinBuffer.append(buffer, static_cast<size_t>(n));
  size_t end;
  while (!m_quit && (end = m_stdinBuffer.find('\n')) != std::string::npos) {
    std::string line = m_stdinBuffer.substr(0, end);
    m_stdinBuffer.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!command(line)) m_quit = true;
  }
}

bool DeviceEmulator::step() {
  if (m_quit || g_stop) return false;
  pollfd fds[2];
  nfds_t count = 0;
  int stdinIndex = -1;
  int masterIndex = -1;
  if (m_stdinOpen) {
    stdinIndex = static_cast<int>(count);
    fds[count++] = pollfd{STDIN_FILENO, POLLIN, 0};
  }
  const int takeWaitMs = m_pty.plugged() ? msUntilTake() : 0;
  if (m_pty.plugged()) {
    short events = 0;
    if (m_echo.size() < kMaxPendingEcho && takeWaitMs == 0) events |= POLLIN;
    if (!m_echo.empty() || m_stream.active || !m_sine.queue.empty()) events |= POLLOUT;
    masterIndex = static_cast<int>(count);
    fds[count++] = pollfd{m_pty.master(), events, 0};
  }
  if (count == 0) return false;
  int waitMs = m_pty.plugged() ? queueDueSineLines() : -1;
  if (takeWaitMs > 0 && (waitMs < 0 || takeWaitMs < waitMs)) waitMs = takeWaitMs;
  const int scriptMs = m_script.msUntilNext(nowUs());
  if (m_pty.plugged() && scriptMs == 0) fds[masterIndex].events |= POLLOUT;
  if (scriptMs >= 0 && (waitMs < 0 || scriptMs < waitMs)) waitMs = scriptMs;
  if (m_pty.plugged() && !m_sine.queue.empty()) fds[masterIndex].events |= POLLOUT;
  if (poll(fds, count, waitMs) < 0) return errno == EINTR && !g_stop;

  if (masterIndex >= 0) {
    const short revents = fds[masterIndex].revents;
    if (revents & POLLIN) {
      char buffer[4096];
      ssize_t n = m_pty.read(buffer, sizeof buffer);
      if (n > 0) {
        m_takenAtPace += n;
        received(buffer, static_cast<size_t>(n));
      }
    }
    if (revents & POLLOUT) writePending();
    // The slave is kept open, so a hang-up here means the pty itself broke;
    // polling it further would only spin.
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) && !(revents & POLLIN)) {
      abortStream();
      abortSine();
      m_pty.unplug();
    }
  }
  if (stdinIndex >= 0 && (fds[stdinIndex].revents & (POLLIN | POLLHUP | POLLERR))) readStdin();
  return !m_quit && !g_stop;
}

[[noreturn]] void usage() {
  std::fputs(
      "usage: vdevice [--link PATH] [--mode echo|answer|silent|script] [--answer TEXT]"
      " [--stream N --kind text|binary] [--sine N --rate R]\n",
      stderr);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::string link;
  std::string answer;
  Mode mode = Mode::Echo;
  long streamCount = -1;
  StreamPattern::Kind kind = StreamPattern::Kind::Text;
  int sineSeries = 0;
  double sineRate = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) usage();
    const std::string value = argv[++i];
    if (arg == "--link") {
      link = value;
    } else if (arg == "--answer") {
      answer = value;
    } else if (arg == "--mode") {
      if (value == "echo") {
        mode = Mode::Echo;
      } else if (value == "answer") {
        mode = Mode::Answer;
      } else if (value == "silent") {
        mode = Mode::Silent;
      } else if (value == "script") {
        mode = Mode::Script;
      } else {
        usage();
      }
    } else if (arg == "--stream") {
      char* end = nullptr;
      streamCount = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || streamCount < 0) usage();
    } else if (arg == "--sine") {
      sineSeries = std::atoi(value.c_str());
      if (sineSeries < 1 || sineSeries > 16) usage();
    } else if (arg == "--rate") {
      sineRate = std::atof(value.c_str());
      if (sineRate < 0) usage();
    } else if (arg == "--kind") {
      if (value != "text" && value != "binary") usage();
      kind = value == "text" ? StreamPattern::Kind::Text : StreamPattern::Kind::Binary;
    } else {
      usage();
    }
  }

  struct sigaction action {};
  action.sa_handler = onSignal;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);

  DeviceEmulator device(mode, answer, link);
  if (!device.start()) {
    std::fputs("vdevice: cannot create a pseudo-terminal\n", stderr);
    return 1;
  }
  say("ready " + device.pty().publicPath());
  if (streamCount >= 0) device.startStream(streamCount, kind);
  if (sineSeries > 0) device.startSine(sineSeries, sineRate, 0);
  while (device.step()) {
  }
  return 0;
}
