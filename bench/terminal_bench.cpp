// terminal_bench: measures the whole program against the virtual device.
//
//   terminal_bench floor SECONDS        an idle Qt program with the same timers
//   terminal_bench connected SECONDS    the program connected to a silent device
//   terminal_bench stream text|binary BYTES
//                                       receive throughput, CPU, and the resident size after
//   terminal_bench soak SECONDS [BYTES_PER_SECOND]
//                                       a steady stream with the log file on and a
//                                       line sent every 50 ms; RSS, descriptors and
//                                       CPU sampled each minute
//   terminal_bench latency PINGS        separation time 0: from a ping written into the pty to
//                                       its packet in the log window and the log file, and
//                                       to its text in the log file as a reader of the file
//                                       sees it
//   terminal_bench period MS SECONDS    periodic sending of the console line: the period as the
//                                       device sees it, its spread and the drift over the run
//   terminal_bench turnaround SEPARATION_MS ANSWERS
//                                       after-answer mode against the answering device: from
//                                       the answer's last byte to the next command's first
//   terminal_bench data-files DIR       writes a fresh CmdConfig into DIR, as a first start
//                                       would after its message
//   terminal_bench append LINES [selected]
//                                       cost of one log entry on a log of LINES lines,
//                                       and of one repaint of the log; with
//                                       "selected" the page is selected first
//   terminal_bench plot SERIES RATE SECONDS WINDOW [closed]
//                                       the plot open on a window of WINDOW points per series,
//                                       filled first, while the device prints SERIES sine series
//                                       RATE lines a second: CPU, repaints a second, RSS;
//                                       "closed" closes the plot after filling it
//   terminal_bench plot-stream open|closed BYTES
//                                       throughput of lines of numbers (16 series) as fast as
//                                       the line goes, with the plot open or closed
//   terminal_bench plot-latency LINES   from a line written into the pty to the plot's next paint
//   terminal_bench pacing MS CHARS      a file of CHARS line ends sent from the file window with
//                                       a delay of MS after each character: the gap between
//                                       characters as the device's monotonic clock sees them
//   terminal_bench file-rate BYTES [BAUD]
//                                       a file of BYTES sent raw from the file window, and the
//                                       same file written by `cat FILE > PTY`: bytes a second
//                                       until the device has them all; with BAUD the device
//                                       reads as fast as a line of that speed carries bytes
//   terminal_bench reconnect TIMES      ser2net stopped and started again with AutoConnect on:
//                                       from the server listening to the port open
//   terminal_bench server-alone BYTES   the device's text read through the server by a plain
//                                       TCP reader: what the server itself carries
//   terminal_bench rerender LINES       a window of LINES one-line packets spelt again from the
//                                       journal in HEX with time stamps: the reread timed
//   terminal_bench journal-export MIB   a journal of MIB MiB in 1 kB reads: its size per byte of
//                                       traffic, its export as text and CSV timed
//   terminal_bench crash TIMES          the program killed (SIGKILL) while streaming: each
//                                       journal a prefix of the stream, the time it lost
//
// QV_BENCH_SERVER=raw|rfc2217|socat puts a server on the loopback network
// between the program and the device (ser2net, or socat as a plain TCP
// pipe) for every mode that connects.
//
// Prints "name: value" lines. Run it under a display (xvfb-run) so the log
// window really paints; scripts/bench repeats runs and takes medians.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Terminal.h"
#include "filesend/FileSendController.h"
#include "filesend/FileSendWindow.h"
#include "journal/JournalController.h"
#include "journal/JournalFormat.h"
#include "journal/JournalPass.h"
#include "journal/JournalReader.h"
#include "journal/LogRerender.h"
#include "macros/MacroFile.h"
#include "macros/MacroStore.h"
#include "platform/PosixFileStore.h"
#include "platform/SystemClock.h"
#include "plot/PlotController.h"
#include "plot/PlotView.h"
#include "plot/PlotWindow.h"
#include "receive/LogFileController.h"
#include "receive/ReceiveController.h"
#include "receive/TrafficLog.h"
#include "receive/WeekClock.h"
#include "sending/ConsoleController.h"
#include "sending/SendModeController.h"
#include "support/ChildProcess.h"
#include "support/FileContents.h"
#include "support/LoopbackSockets.h"
#include "support/OpenDescriptors.h"
#include "support/PtyPair.h"
#include "support/RealPlatform.h"
#include "support/Ser2net.h"
#include "support/TempWorkDir.h"
#include "support/VirtualDevice.h"
#include "timing/ResponseTimes.h"
#include "timing/ResponseTimesController.h"
#include "transmit/PortWriter.h"
#include "ui/LineBar.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"
#include "vdevice/SinePattern.h"
#include "vdevice/StreamPattern.h"

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The processor time of the children waited for so far.
double childCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for ms milliseconds, and nothing else: no poll of its
// own, so an idle program's wake-ups are its own.
void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(std::max(0, ms), &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop for ms milliseconds, or until done() holds (asked
// every pollMs).
bool runFor(int ms, const std::function<bool()>& done, int pollMs = 20) {
  QElapsedTimer timer;
  timer.start();
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(pollMs);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done() || timer.elapsed() >= ms) loop.quit();
  });
  poll.start();
  loop.exec();
  return done();
}

struct CpuWindow {
  double cpu0 = cpuSeconds();
  QElapsedTimer wall;
  CpuWindow() { wall.start(); }
  double cpuMs() const { return (cpuSeconds() - cpu0) * 1000; }
  double percentOfCore() const { return 100.0 * (cpuSeconds() - cpu0) / (wall.elapsed() / 1000.0); }
};

// A size in kB from /proc/self/status: "VmRSS" now, "VmHWM" the highest so far.
long statusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
  return -1;
}

long residentKb() {
  return statusKb("VmRSS");
}

// Calls back on every paint of a widget.
class ViewportPaints : public QObject {
 public:
  ViewportPaints(QWidget* widget, std::function<void()> painted) : m_painted(std::move(painted)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) m_painted();
    return false;
  }

 private:
  std::function<void()> m_painted;
};

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Median and the given quantile of a list of figures.
double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

// "NAME N v1 .. vN" from the virtual device, as numbers.
std::vector<long long> listedValues(const std::string& line) {
  std::istringstream in(line);
  std::string name;
  size_t count = 0;
  in >> name >> count;
  std::vector<long long> values(count);
  for (long long& v : values) in >> v;
  return values;
}

// QV_BENCH_SERVER=raw|rfc2217|socat: the device is reached over the
// loopback network instead, through ser2net as raw TCP or with the
// com-port option, or through socat as a plain TCP pipe; unset, directly.
struct Server {
  std::unique_ptr<Ser2net> ser2net;
  std::unique_ptr<ChildProcess> socat;
  std::string name;

  Server(const std::string& device, const std::string& folder) {
    const char* kind = std::getenv("QV_BENCH_SERVER");
    const std::string server = kind ? kind : "";
    if (server == "raw" || server == "rfc2217") {
      // A buffer as large as socat's, so that the figures are the
      // program's, not those of ser2net's 64-byte default; and for latency
      // (QV_BENCH_CHARDELAY=off) no wait for more characters.
      const char* charDelay = std::getenv("QV_BENCH_CHARDELAY");
      ser2net = std::make_unique<Ser2net>(
          device, server == "raw" ? Ser2net::Protocol::RawTcp : Ser2net::Protocol::Rfc2217, folder,
          Ser2net::Tuning{65536, !(charDelay && std::string(charDelay) == "off")});
      name = ser2net->portName();
    } else if (server == "socat") {
      const int port = loopback::freePort();
      socat = std::make_unique<ChildProcess>(ChildProcess::Options{
          {findOnPath("socat"), "TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr,nodelay",
           "FILE:" + device + ",raw,echo=0"},
          {"PATH=/usr/bin:/bin"},
          folder + "/socat.out"});
      runFor(10000, [&] { return loopback::listening(port); });
      name = "127.0.0.1:" + std::to_string(port);
    } else {
      name = device;
    }
  }

  // The processor time the server has used so far, in ms (0 without one).
  double cpuMs() const {
    const int pid = ser2net ? ser2net->pid() : socat ? static_cast<int>(socat->pid()) : -1;
    if (pid <= 0) return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in parentheses.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i >= 14) ticks += std::atol(field.c_str());
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
};

// The program on the real platform, connected to the virtual device (or,
// when given a path, to that port), directly or through a server.
struct Program : RealPlatform {
  TempWorkDir dir;
  VirtualDevice device{{"", "silent", ""}};
  Terminal terminal{services()};
  std::unique_ptr<Server> server;
  // The receive engine's wakes; the names are those of the figures printed.
  long wakes0 = 0;
  long readingWakes0 = 0;
  long rxAtReset = 0;

  long ticks() { return terminal.receive().wakeUps() - wakes0; }
  long readingTicks() { return terminal.receive().readingWakeUps() - readingWakes0; }
  void resetTicks() {
    wakes0 = terminal.receive().wakeUps();
    readingWakes0 = terminal.receive().readingWakeUps();
  }

  explicit Program(const std::string& port = {}) {
    terminal.finishStartUp();
    // QV_BENCH_JOURNAL=off: the same run without the journal, for its cost.
    if (const char* journal = std::getenv("QV_BENCH_JOURNAL"); journal && std::string(journal) == "off") {
      JournalSettings off = terminal.journal().settings();
      off.enabled = false;
      terminal.journal().setSettings(off);
    }
    TForm1& f = terminal.form();
    f.show();
    server = std::make_unique<Server>(port.empty() ? device.path() : port, dir.path());
    f.topBar().port.ComPort->setCurrentText(QString::fromStdString(server->name));
    f.topBar().port.BaudRate->setCurrentIndex(7);
    f.topBar().port.BTConnect->click();
    // A network port opens a moment later.
    runFor(5000, [&] { return terminal.link().PortOpen(); });
    if (!terminal.link().PortOpen()) {
      std::fprintf(stderr, "could not connect to %s\n", server->name.c_str());
      std::exit(1);
    }
  }
};

int floorMode(int seconds) {
  // The same timers as the program, doing nothing, behind a shown window.
  QWidget window;
  window.resize(943, 749);
  window.show();
  long ticks = 0;
  QTimer rx, housekeeping, supervision;
  rx.setTimerType(Qt::PreciseTimer);
  rx.setInterval(1);
  housekeeping.setInterval(10);
  supervision.setInterval(1000);
  QObject::connect(&rx, &QTimer::timeout, [&] { ++ticks; });
  QObject::connect(&housekeeping, &QTimer::timeout, [] {});
  QObject::connect(&supervision, &QTimer::timeout, [] {});
  rx.start();
  housekeeping.start();
  supervision.start();
  runFor(1000);
  ticks = 0;
  CpuWindow w;
  runFor(seconds * 1000);
  std::printf("cpu_percent: %.3f\nticks_per_second: %.1f\n", w.percentOfCore(),
              ticks / (w.wall.elapsed() / 1000.0));
  return 0;
}

// Every time a thread of this process went to sleep and was woken again:
// the voluntary context switches of all its threads.
long processSleeps() {
  long total = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::atol(line.c_str() + 24);
  }
  return total;
}

int connectedMode(int seconds) {
  Program p;
  runFor(1000);
  p.resetTicks();
  const long sleeps0 = processSleeps();
  CpuWindow w;
  runFor(seconds * 1000);
  const double elapsed = w.wall.elapsed() / 1000.0;
  std::printf("cpu_percent: %.3f\nticks_per_second: %.1f\nprocess_wakeups_per_second: %.1f\nrss_kb: %ld\n",
              w.percentOfCore(), p.ticks() / elapsed, (processSleeps() - sleeps0) / elapsed, residentKb());
  return 0;
}

std::string withoutLineBreaks(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

std::string hexLinesToBytes(const std::string& s) {
  std::string out;
  auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  for (size_t i = 0; i + 1 < s.size();) {
    if (std::isxdigit(static_cast<unsigned char>(s[i])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 1]))) {
      out += static_cast<char>(digit(s[i]) * 16 + digit(s[i + 1]));
      i += 2;
    } else {
      ++i;
    }
  }
  return out;
}

int streamMode(const std::string& kind, long bytes) {
  Program p;
  TForm1& f = p.terminal.form();
  const bool binary = kind == "binary";
  if (binary) f.logPanel().output.RBHEX->click();
  p.terminal.logFile().StartLogClick();
  const std::string logName = p.terminal.logFile().LogFileName();

  runFor(500);
  p.resetTicks();
  QElapsedTimer idle;
  idle.start();
  runFor(2000);
  const double ticksPerSecond = p.ticks() / (idle.elapsed() / 1000.0);

  const int rx0 = p.terminal.totals().RxByteTotal;
  p.resetTicks();
  CpuWindow w;
  const double serverCpu0 = p.server->cpuMs();
  p.device.startStream(bytes, binary ? "binary" : "text");
  const bool complete = runFor(120000, [&] {
    return p.terminal.totals().RxByteTotal - rx0 >= bytes && p.terminal.receive().assembler().RxLength() == 0;
  });
  const double seconds = w.wall.elapsed() / 1000.0;
  const double cpuMs = w.cpuMs();
  const double serverCpuMs = p.server->cpuMs() - serverCpu0;
  const long received = p.terminal.totals().RxByteTotal - rx0;
  // The program's size once the last repaint and the housekeeping have run,
  // before this bench reads the log file back to check it.
  runFor(300);
  const long rssAfter = residentKb();
  const long rssPeak = statusKb("VmHWM");
  const int logLines = f.logViews().MainWindow->blockCount();

  const std::string expected = StreamPattern::make(
      binary ? StreamPattern::Kind::Binary : StreamPattern::Kind::Text, static_cast<size_t>(bytes));
  const std::string file = readFile(p.dir.file(logName));
  const bool fileHoldsAll =
      binary ? hexLinesToBytes(file) == expected : withoutLineBreaks(file) == withoutLineBreaks(expected);
  std::printf("complete: %s\nbytes_sent: %ld\nbytes_received: %ld\nlog_file_holds_all: %s\n",
              complete ? "yes" : "no", bytes, received, fileHoldsAll ? "yes" : "no");
  std::printf("seconds: %.3f\nbytes_per_second: %.0f\nticks_per_second_idle: %.1f\n", seconds,
              received / seconds, ticksPerSecond);
  std::printf("ticks_per_second_streaming: %.1f\nbytes_per_reading_tick: %.0f\n", p.ticks() / seconds,
              received / double(p.readingTicks()));
  std::printf("cpu_ms: %.1f\nserver_cpu_ms: %.0f\nlog_lines: %d\n", cpuMs, serverCpuMs, logLines);
  std::printf("rss_kb_after: %ld\nrss_kb_peak: %ld\n", rssAfter, rssPeak);
  // The journal's received bytes against the device's stream.
  const std::string journalPath = p.terminal.journal().currentPath();
  p.terminal.journal().close();
  if (!journalPath.empty()) {
    std::string journaled;
    for (const journal::Event& e : journal::readJournal(readFile(p.dir.file(journalPath))).events)
      if (e.kind == journal::EventKind::Received) journaled += e.bytes;
    const bool holdsAll =
        journaled.size() >= expected.size() &&
        journaled.compare(journaled.size() - expected.size(), expected.size(), expected) == 0;
    std::printf("journal_bytes: %zu\njournal_holds_all: %s\n", journaled.size(), holdsAll ? "yes" : "no");
  }
  return complete && fileHoldsAll ? 0 : 1;
}

// The server alone: the device's text stream read from the server by a
// plain TCP reader that does nothing with it, for what the server itself
// can carry on this machine.
int serverAloneMode(long bytes) {
  TempWorkDir dir;
  VirtualDevice device{{"", "silent", ""}};
  Server server(device.path(), dir.path());
  const std::size_t colon = server.name.rfind(':');
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in to = loopback::address(std::atoi(server.name.c_str() + colon + 1));
  if (colon == std::string::npos || ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    std::fprintf(stderr, "server-alone: set QV_BENCH_SERVER and let it listen\n");
    return 2;
  }
  runFor(300);
  std::vector<char> buffer(1 << 20);
  // Telnet's negotiation adds a few bytes to the count; text holds no 0xFF.
  long received = 0;
  const double start = nowMs();
  double last = start;
  device.startStream(bytes, "text");
  while (received < bytes) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) break;
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    received += n;
    last = nowMs();
  }
  ::close(fd);
  std::printf("bytes_received: %ld\nbytes_per_second: %.0f\n", received,
              received / ((last - start) / 1000.0));
  return received >= bytes ? 0 : 1;
}

// With AutoConnect on, ser2net goes away until the program has lost the
// link, stays away a while (a different phase against the program's reopen
// attempts each time) and comes back: from the server listening again to the
// port open.
int reconnectMode(int times) {
  Program p;
  if (!p.server->ser2net) {
    std::fprintf(stderr, "reconnect: set QV_BENCH_SERVER=raw or rfc2217\n");
    return 2;
  }
  p.terminal.form().topBar().port.AutoConnect->click();
  std::vector<double> fromListening, fromStart;
  for (int i = 0; i < times; ++i) {
    p.server->ser2net->stop();
    if (!runFor(15000, [&] { return !p.terminal.link().PortOpen(); })) break;
    runFor(300 + (i * 373) % 1000);
    const double started = nowMs();
    p.server->ser2net->start();
    const double listening = nowMs();
    // Open before the wait for the server saw it listen: counted as at once.
    if (!p.terminal.link().PortOpen() && !runFor(15000, [&] { return p.terminal.link().PortOpen(); })) break;
    const double opened = nowMs();
    fromListening.push_back(std::max(0.0, opened - listening));
    fromStart.push_back(opened - started);
  }
  std::printf("reconnects: %zu\nreconnect_median_ms: %.1f\nreconnect_max_ms: %.1f\n", fromListening.size(),
              quantile(fromListening, 0.5), quantile(fromListening, 1.0));
  std::printf("from_server_start_median_ms: %.1f\n", quantile(fromStart, 0.5));
  return fromListening.size() == static_cast<size_t>(times) ? 0 : 1;
}

int soakMode(int seconds, long bytesPerSecond) {
  Program p;
  TForm1& f = p.terminal.form();
  p.terminal.logFile().StartLogClick();
  f.consoleRow().MainStrCmd->setText("AT+CSQ");
  f.logPanel().sendMode.PeriodTX->setText("50");
  f.logPanel().sendMode.RBPeriod->click();
  f.macroPanel().commandFile.SendStart->click();

  // The device sends a tenth of the rate ten times a second.
  const long chunk = std::max(1L, bytesPerSecond / 10);
  QTimer pace;
  pace.setInterval(100);
  // Each "streamed" answer is read before the next request, so the device's
  // answers never fill the pipe between it and us.
  bool first = true;
  QObject::connect(&pace, &QTimer::timeout, [&] {
    if (!first) p.device.waitFor("streamed", 1000);
    first = false;
    p.device.startStream(chunk, "text");
  });
  pace.start();

  const int sampleSeconds = std::max(1, std::min(60, seconds / 5));
  CpuWindow w;
  double lastCpuMs = 0;
  long lastRx = 0;
  for (int at = sampleSeconds; at <= seconds; at += sampleSeconds) {
    runFor(at * 1000 - int(w.wall.elapsed()));
    const double cpuMs = w.cpuMs();
    const long rx = p.terminal.totals().RxByteTotal;
    std::printf(
        "sample %d s: rss_kib %ld fds %d cpu_ms %.0f rx_bytes %ld tx_bytes %d log_lines %d cpu_ms_per_mib "
        "%.1f\n",
        at, residentKb(), openDescriptors(), cpuMs, rx, p.terminal.totals().TxByteTotal,
        f.logViews().MainWindow->blockCount(), (cpuMs - lastCpuMs) / ((rx - lastRx) / 1048576.0));
    std::fflush(stdout);
    lastCpuMs = cpuMs;
    lastRx = rx;
  }
  pace.stop();
  f.macroPanel().commandFile.SendStart->click();
  return 0;
}

// Waits, up to timeoutMs, until the text appended to a file since the last
// call holds `text`, woken by the file's changes as a reader following the
// file would be.
class FileFollower {
 public:
  explicit FileFollower(const std::string& path)
      : m_notify(inotify_init1(IN_CLOEXEC)), m_file(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (m_notify >= 0) inotify_add_watch(m_notify, path.c_str(), IN_MODIFY);
    if (m_file >= 0) ::lseek(m_file, 0, SEEK_END);
  }
  ~FileFollower() {
    if (m_notify >= 0) ::close(m_notify);
    if (m_file >= 0) ::close(m_file);
  }
  bool ok() const { return m_notify >= 0 && m_file >= 0; }

  bool waitFor(const std::string& text, double timeoutMs) {
    const double start = nowMs();
    for (;;) {
      char buffer[4096];
      ssize_t n;
      while ((n = ::read(m_file, buffer, sizeof buffer)) > 0) m_new.append(buffer, static_cast<size_t>(n));
      if (const size_t at = m_new.find(text); at != std::string::npos) {
        m_new.erase(0, at + text.size());
        return true;
      }
      const double left = timeoutMs - (nowMs() - start);
      if (left <= 0) return false;
      pollfd changed{m_notify, POLLIN, 0};
      if (::poll(&changed, 1, static_cast<int>(left) + 1) > 0) {
        char events[4096];
        if (::read(m_notify, events, sizeof events) < 0) return false;
      }
    }
  }

 private:
  int m_notify;
  int m_file;
  std::string m_new;
};

int latencyMode(int pings) {
  // The bench plays the device on a pty of its own: a thread writes each
  // ping at a random 20-50 ms after the last one was logged and notes the
  // moment; the program's hand-over of the packet is the moment it is in
  // the log window and the log file. The same thread follows the log file
  // and notes when the ping's text is in it, as a reader of the file sees
  // it (woken by the file's change notification).
  PtyPair pty;
  Program p(pty.slavePath());
  p.terminal.receive().setRxIdleTimeoutMs(0);
  p.terminal.logFile().StartLogClick();
  runFor(500);
  FileFollower follower(p.dir.file(p.terminal.logFile().LogFileName()));
  if (!follower.ok()) {
    std::fprintf(stderr, "cannot follow the log file\n");
    return 1;
  }

  std::atomic<double> writtenAt{0};
  std::atomic<int> logged{0};
  std::vector<double> latencies;
  // In the file: as the follower saw it, written by the writer thread only.
  std::vector<double> inFile;
  // On screen: the first paint of the log window after the packet was logged.
  std::vector<double> onScreen;
  double awaitingPaintSince = -1;
  ViewportPaints paints(p.terminal.form().logViews().MainWindow->viewport(), [&] {
    if (awaitingPaintSince < 0) return;
    onScreen.push_back(nowMs() - awaitingPaintSince);
    awaitingPaintSince = -1;
  });
  QObject::connect(&p.terminal.receive(), &ReceiveController::packetRendered, [&] {
    awaitingPaintSince = writtenAt.load();
    latencies.push_back(nowMs() - writtenAt.load());
    logged.fetch_add(1);
  });
  std::thread writer([&] {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> gapUs(20000, 50000);
    for (int i = 0; i < pings; ++i) {
      std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
      char ping[32];
      std::snprintf(ping, sizeof ping, "PING%05d\r\n", i);
      const double at = nowMs();
      writtenAt.store(at);
      if (::write(pty.masterFd(), ping, std::strlen(ping)) < 0) break;
      if (follower.waitFor(std::string(ping, 9), 2000)) inFile.push_back(nowMs() - at);
      const double start = nowMs();
      while (logged.load() <= i && nowMs() - start < 2000)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  runFor(pings * 60 + 3000, [&] { return logged.load() >= pings; });
  writer.join();
  std::printf("pings: %d\nlogged: %d\nlatency_median_ms: %.3f\nlatency_p90_ms: %.3f\nlatency_max_ms: %.3f\n",
              pings, logged.load(), quantile(latencies, 0.5), quantile(latencies, 0.9),
              quantile(latencies, 1.0));
  std::printf("in_file: %zu\nfile_median_ms: %.3f\nfile_p90_ms: %.3f\nfile_max_ms: %.3f\n", inFile.size(),
              quantile(inFile, 0.5), quantile(inFile, 0.9), quantile(inFile, 1.0));
  std::printf("painted: %zu\nscreen_median_ms: %.3f\nscreen_p90_ms: %.3f\nscreen_max_ms: %.3f\n",
              onScreen.size(), quantile(onScreen, 0.5), quantile(onScreen, 0.9), quantile(onScreen, 1.0));
  return logged.load() == pings ? 0 : 1;
}

int periodMode(int periodMs, int seconds) {
  Program p;
  TForm1& f = p.terminal.form();
  f.consoleRow().MainStrCmd->setText("P");
  f.logPanel().sendMode.PeriodTX->setText(QString::number(periodMs));
  runFor(500);
  p.device.request("lines", "lines");  // forget anything before the run
  f.logPanel().sendMode.RBPeriod->click();
  runFor(seconds * 1000);
  f.logPanel().sendMode.RBManual->click();
  runFor(300);
  const std::vector<long long> ends = listedValues(p.device.request("lines", "lines"));
  if (ends.size() < 3) {
    std::fprintf(stderr, "the device saw %zu lines\n", ends.size());
    return 1;
  }
  std::vector<double> periods;
  for (size_t i = 1; i < ends.size(); ++i) periods.push_back((ends[i] - ends[i - 1]) / 1000.0);
  const double mean = std::accumulate(periods.begin(), periods.end(), 0.0) / periods.size();
  double square = 0;
  for (double d : periods) square += (d - mean) * (d - mean);
  const size_t half = periods.size() / 2;
  const double firstHalf = std::accumulate(periods.begin(), periods.begin() + half, 0.0) / half;
  const double secondHalf =
      std::accumulate(periods.begin() + half, periods.end(), 0.0) / (periods.size() - half);
  // How far the last send lies behind (positive) or ahead of the setting's
  // grid started at the first one.
  const double lagMs = (ends.back() - ends.front()) / 1000.0 - periodMs * double(periods.size());
  std::printf("period_set_ms: %d\nsends: %zu\nmean_period_ms: %.4f\nmean_error_percent: %.3f\n", periodMs,
              ends.size(), mean, 100.0 * (mean - periodMs) / periodMs);
  std::printf("stdev_ms: %.4f\nmin_ms: %.3f\nmedian_ms: %.3f\nmax_ms: %.3f\n",
              std::sqrt(square / periods.size()), quantile(periods, 0), quantile(periods, 0.5),
              quantile(periods, 1.0));
  std::printf("first_half_mean_ms: %.4f\nsecond_half_mean_ms: %.4f\nlag_over_run_ms: %.3f\n", firstHalf,
              secondHalf, lagMs);
  return 0;
}

// Starts sending `path` raw from the file window, with `charDelayMs` after
// each character; false when it did not start.
bool sendFile(Program& p, const std::string& path, int charDelayMs) {
  FileSendController& sender = p.terminal.fileSend();
  p.terminal.form().fileSend().BTSendFile->click();
  FileSendWindow& window = *sender.window();
  window.FilePath->setText(QString::fromStdString(path));
  window.CharDelay->setValue(charDelayMs);
  window.BTStart->click();
  return sender.sending();
}

int pacingMode(int charMs, int chars) {
  Program p;
  const std::string path = p.dir.file("paced.txt");
  // Every character a line end: the device stamps each one.
  std::ofstream(path, std::ios::binary) << std::string(static_cast<size_t>(chars), '\n');
  runFor(300);
  p.device.request("lines", "lines");  // forget anything before the run
  if (!sendFile(p, path, charMs)) return 1;
  runFor(chars * charMs * 3 + 10000,
         [&] { return !p.terminal.fileSend().sending() && p.terminal.portWriter().idle(); });
  runFor(300);
  const std::vector<long long> ends = listedValues(p.device.request("lines", "lines"));
  if (ends.size() != static_cast<size_t>(chars)) {
    std::fprintf(stderr, "the device saw %zu of %d characters\n", ends.size(), chars);
    return 1;
  }
  std::vector<double> gaps;
  for (size_t i = 1; i < ends.size(); ++i) gaps.push_back((ends[i] - ends[i - 1]) / 1000.0);
  const double median = quantile(gaps, 0.5);
  const double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / gaps.size();
  std::printf("pacing_set_ms: %d\ncharacters: %d\nmedian_gap_ms: %.4f\nmedian_error_percent: %.3f\n", charMs,
              chars, median, 100.0 * (median - charMs) / charMs);
  std::printf("mean_gap_ms: %.4f\nmean_error_percent: %.3f\np10_ms: %.3f\np90_ms: %.3f\nmax_ms: %.3f\n", mean,
              100.0 * (mean - charMs) / charMs, quantile(gaps, 0.1), quantile(gaps, 0.9),
              quantile(gaps, 1.0));
  return 0;
}

// A full log window spelt again from the journal: LINES packets of one
// line each, then HEX with time stamps (and back) chosen, each reread timed.
int rerenderMode(int lines) {
  PtyPair pty;
  Program p(pty.slavePath());
  p.terminal.receive().setRxIdleTimeoutMs(0);
  runFor(300);
  for (int i = 0; i < lines; ++i) {
    char line[96];
    const int n = std::snprintf(line, sizeof line, "%06d temperature=21.%d humidity=4%d pressure=1013\r\n", i,
                                i % 10, i % 7);
    const int rx = p.terminal.totals().RxByteTotal;
    if (::write(pty.masterFd(), line, static_cast<size_t>(n)) != n) return 1;
    runFor(1000, [&] { return p.terminal.totals().RxByteTotal >= rx + n; });
  }
  runFor(300);
  TForm1& f = p.terminal.form();
  const int shown = f.logViews().MainWindow->blockCount();
  std::vector<double> ms;
  for (int i = 0; i < 5; ++i) {
    const bool hex = i % 2 == 0;
    (hex ? f.logPanel().output.RBHEX : f.logPanel().output.RBASCII)->setChecked(true);
    f.logPanel().output.VisTime->setChecked(hex);
    QElapsedTimer t;
    t.start();
    if (!p.terminal.rerender().rerender()) return 1;
    if (hex) ms.push_back(t.nsecsElapsed() / 1e6);
    runFor(100);
  }
  std::printf("lines_before: %d\nlines_after: %d\nrerender_median_ms: %.1f\nrerender_max_ms: %.1f\n", shown,
              f.logViews().MainWindow->blockCount(), quantile(ms, 0.5), quantile(ms, 1.0));
  return 0;
}

// A journal of MIB mebibytes received in 1 kB reads a millisecond apart,
// written as the program writes its records: its size per MiB of traffic,
// and its export as the log's text (HEX, stamps) and as CSV, timed.
int journalExportMode(long mib) {
  TempWorkDir dir;
  std::string file = journal::encodeHeader({journal::kVersion, 1765612800000000LL, 0});
  const std::string pattern = StreamPattern::make(StreamPattern::Kind::Binary, 1 << 20);
  const long long traffic = mib << 20;
  long long timeUs = 1000;
  for (long long at = 0; at < traffic; at += 1024, timeUs += 1000)
    journal::appendRecord(file, journal::EventKind::Received, timeUs,
                          std::string_view(pattern).substr(static_cast<size_t>(at % (1 << 20)), 1024));
  std::ofstream(dir.file("big.qvj"), std::ios::binary)
      .write(file.data(), static_cast<std::streamsize>(file.size()));
  std::printf("journal_bytes_per_traffic_byte: %.4f\n", double(file.size()) / double(traffic));
  file.clear();
  file.shrink_to_fit();
  PosixFileStore files;
  for (const bool csv : {false, true}) {
    long long written = 0;
    JournalPass pass(files, dir.file("big.qvj"), {OutputMode::Hex, true, 10, {}, csv},
                     [&](std::string_view text) { written += static_cast<long long>(text.size()); });
    QElapsedTimer t;
    t.start();
    if (pass.run() != JournalPass::Outcome::Done) return 1;
    const double seconds = t.nsecsElapsed() / 1e9;
    std::printf("%s_export_journal_mb_per_second: %.1f\n%s_export_bytes: %lld\n", csv ? "csv" : "text",
                pass.size() / seconds / 1e6, csv ? "csv" : "text", written);
  }
  return 0;
}

// The program, started as its own process, connected to a device that
// streams, killed with SIGKILL at a random moment, TIMES times: whether every
// journal reads back as a prefix of the stream, and how much of the time
// before the kill it lost.
int dataFilesMode(const std::string& folder);

int crashMode(int times) {
  std::mt19937 random(4242);
  const long streamBytes = 256L << 20;
  const std::string pattern =
      StreamPattern::make(StreamPattern::Kind::Binary, static_cast<size_t>(streamBytes));
  SystemClock clock;
  int prefixes = 0, tornTails = 0;
  std::vector<double> lostMs;
  for (int i = 0; i < times; ++i) {
    TempWorkDir dir;
    VirtualDevice device{{"", "silent", ""}};
    // A folder a first start has left its files in: no message waits for a user.
    if (dataFilesMode(dir.path()) != 0) return 1;
    std::vector<std::string> env = environmentWithout({"DISPLAY", "WAYLAND_DISPLAY"});
    env.push_back("QT_QPA_PLATFORM=offscreen");
    ChildProcess program({{QV_QUORVANE_PATH, "--data-dir", dir.path(), "--port", device.path()},
                          env,
                          dir.file("quorvane.out")});
    const std::string folder = dir.file("journal");
    auto journalFile = [&]() -> std::string {
      std::error_code error;
      for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".qvj") return entry.path().string();
      return {};
    };
    if (!runFor(10000, [&] { return !journalFile().empty(); })) {
      std::fprintf(stderr, "crash: the program did not connect:\n%s\n",
                   readFile(dir.file("quorvane.out")).c_str());
      return 1;
    }
    device.startStream(streamBytes, "binary");
    runFor(std::uniform_int_distribution<int>(300, 3000)(random));
    const long long killedAt = WeekClockUs(clock.now());
    ::kill(program.pid(), SIGKILL);
    program.waitExit(5000);
    const journal::JournalRead read = journal::readJournal(readFile(journalFile()));
    std::string received;
    long long lastUs = -1;
    for (const journal::Event& e : read.events) {
      if (e.kind != journal::EventKind::Received) continue;
      received += e.bytes;
      lastUs = e.timeUs;
    }
    if (received.size() <= pattern.size() && pattern.compare(0, received.size(), received) == 0) ++prefixes;
    if (read.summary.skippedBytes > 0) ++tornTails;
    if (lastUs >= 0) lostMs.push_back((killedAt - lastUs) / 1000.0);
  }
  std::printf("kills: %d\nprefixes: %d\ntorn_tails: %d\nlost_median_ms: %.0f\nlost_max_ms: %.0f\n", times,
              prefixes, tornTails, quantile(lostMs, 0.5), quantile(lostMs, 1.0));
  return prefixes == times ? 0 : 1;
}

// With baud > 0 the device reads no faster than a line of that speed
// carries bytes (ten bits each), for the program and for cat alike.
int fileRateMode(long bytes, long baud) {
  Program p;
  if (baud > 0) p.device.request("take " + std::to_string(baud / 10), "take");
  const std::string path = p.dir.file("large.bin");
  std::string data(static_cast<size_t>(bytes), '\0');
  std::mt19937 random(42);
  for (char& c : data) c = static_cast<char>(random() & 0xFF);
  std::ofstream(path, std::ios::binary) << data;
  // The window open and the file chosen first: the transfer is timed from
  // "Старт", as cat is from its start.
  FileSendController& sender = p.terminal.fileSend();
  p.terminal.form().fileSend().BTSendFile->click();
  sender.window()->FilePath->setText(QString::fromStdString(path));
  sender.window()->CharDelay->setValue(0);
  runFor(300);
  const long before = p.device.received();
  const auto arrived = [&](long base) { return p.device.received() - base >= bytes; };
  QElapsedTimer timer;
  timer.start();
  const CpuWindow programCpu;
  sender.window()->BTStart->click();
  if (!sender.sending()) return 1;
  // Looked at as often as cat's arrival below.
  if (!runFor(
          600000, [&] { return arrived(before); }, 5))
    return 1;
  const double programSeconds = timer.nsecsElapsed() / 1e9;
  const double programCpuMs = programCpu.cpuMs();

  // The same bytes by cat, the program's port let go first.
  p.terminal.form().topBar().port.BTConnect->click();
  runFor(300);
  const long base = p.device.received();
  timer.restart();
  const double catCpu0 = childCpuSeconds();
  const std::string cat = "cat '" + path + "' > '" + p.device.path() + "'";
  if (std::system(cat.c_str()) != 0) return 1;
  while (!arrived(base) && timer.elapsed() < 600000) QThread::msleep(5);
  const double catSeconds = timer.nsecsElapsed() / 1e9;
  std::printf(
      "bytes: %ld\nprogram_bytes_per_second: %.0f\ncat_bytes_per_second: %.0f\nratio: %.3f\n"
      "program_cpu_ms: %.0f\ncat_cpu_ms: %.0f\n",
      bytes, bytes / programSeconds, bytes / catSeconds, catSeconds / programSeconds, programCpuMs,
      (childCpuSeconds() - catCpu0) * 1000);
  return 0;
}

int turnaroundMode(int separationMs, int answers) {
  Program p;
  TForm1& f = p.terminal.form();
  p.device.setMode("answer OK");
  p.terminal.receive().setRxIdleTimeoutMs(separationMs);
  f.consoleRow().MainStrCmd->setText("AT");
  f.logPanel().sendMode.RBAfterAns->click();
  runFor(300);
  p.device.request("turnarounds", "turnarounds");
  p.terminal.console().sendConsoleLine();
  runFor(answers * (separationMs + 20) + 5000, [&] { return p.device.received() >= 3L * (answers + 1); });
  f.logPanel().sendMode.RBManual->click();
  runFor(200);
  const std::vector<long long> values = listedValues(p.device.request("turnarounds", "turnarounds"));
  std::vector<double> ms;
  for (long long v : values) ms.push_back(v / 1000.0);
  std::printf(
      "separation_ms: %d\nturnarounds: %zu\nturnaround_median_ms: %.3f\nturnaround_p90_ms: %.3f\n"
      "turnaround_max_ms: %.3f\n",
      separationMs, ms.size(), quantile(ms, 0.5), quantile(ms, 0.9), quantile(ms, 1.0));
  return ms.size() >= static_cast<size_t>(answers) ? 0 : 1;
}

// The answer times the program reads off its traffic against a device that
// answers AT after `delayMs`: the commands go out from the console one after
// the other's answer, with the separation time at 0 (a packet ends with its
// read).
int responsesMode(int delayMs, int commands) {
  Program p;
  TForm1& f = p.terminal.form();
  p.device.setMode("script");
  p.device.addReply("AT\r", delayMs, "OK\r\n");
  p.terminal.receive().setRxIdleTimeoutMs(0);
  runFor(300);
  const ResponseTimes& times = p.terminal.responses().times();
  auto answered = [&] { return times.rows().empty() ? 0LL : times.rows()[0].answerEnd.count(); };
  for (int i = 0; i < commands; ++i) {
    const long long before = answered();
    f.consoleRow().MainStrCmd->setText("AT");
    p.terminal.console().sendConsoleLine();
    if (!runFor(delayMs + 2000, [&] { return answered() > before; })) break;
  }
  if (times.rows().empty()) return 1;
  const ResponseTimes::Row& row = times.rows()[0];
  const ResponseSummary first = row.firstByte.summary();
  const ResponseSummary end = row.answerEnd.summary();
  std::printf(
      "delay_ms: %d\nanswers: %lld\nunanswered: %lld\nfirst_byte_median_ms: %.3f\nfirst_byte_p90_ms: %.3f\n"
      "answer_end_median_ms: %.3f\nanswer_end_p90_ms: %.3f\n",
      delayMs, first.count, row.unanswered, first.medianUs / 1000.0, first.p90Us / 1000.0,
      end.medianUs / 1000.0, end.p90Us / 1000.0);
  return first.count >= commands ? 0 : 1;
}

int dataFilesMode(const std::string& folder) {
  PosixFileStore files;
  SystemClock clock;
  MacroStore store;
  const FileResult written =
      MacroFile(files, clock, folder + "/" + MacroFile::kFileName).WriteCmdConfig(store);
  if (!written.ok) std::fprintf(stderr, "%s\n", written.error.c_str());
  return written.ok ? 0 : 1;
}

int appendMode(int lines, bool selected) {
  Program p;
  TForm1& f = p.terminal.form();
  TrafficLog& log = p.terminal.traffic();
  // The housekeeping clear would empty a log past 10000 lines mid-measurement.
  QObject::disconnect(f.logViews().MainWindow, &LogWindow::linesAdded, nullptr, nullptr);
  const std::string entry = StreamPattern::make(StreamPattern::Kind::Text, 62);
  while (f.logViews().MainWindow->blockCount() < lines) log.notice(entry);
  QWidget* view = f.logViews().MainWindow->viewport();
  if (selected) {
    // As a user would: a drag over the page, which also stops following.
    const QPoint from(20, 10), to(view->width() - 30, view->height() - 10);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    if (!f.logViews().MainWindow->hasSelection()) {
      std::fprintf(stderr, "the drag selected nothing\n");
      return 1;
    }
  }
  runFor(200);
  const int appends = 2000;
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < appends; ++i) {
    log.notice(entry);
    // Let the window paint as it would between receive ticks.
    if (i % 16 == 0) QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  const double usPerAppend = t.nsecsElapsed() / 1000.0 / appends;

  const int paints = 200;
  t.restart();
  for (int i = 0; i < paints; ++i) view->repaint();
  const double usPerPaint = t.nsecsElapsed() / 1000.0 / paints;
  std::printf("lines_before: %d\nselection_chars: %lld\nus_per_append: %.2f\nus_per_paint: %.1f\n", lines,
              static_cast<long long>(f.logViews().MainWindow->selectedText().size()), usPerAppend,
              usPerPaint);
  return 0;
}

int plotMode(int series, double rate, int seconds, int window, bool closed) {
  Program p;
  PlotController& plot = p.terminal.plot();
  plot.open();
  plot.window()->windowPoints()->setValue(window);
  // The window full from the start, so the run measures its steady state.
  std::vector<PlotField> line;
  for (int i = 1; i <= series; ++i) line.push_back({"s" + std::to_string(i), 0});
  const double step = 1 / std::max(rate, 1.0);
  for (int k = 0; k < window; ++k) {
    for (int i = 0; i < series; ++i) line[static_cast<size_t>(i)].value = std::sin(k * 0.01 + i);
    plot.data().addLine(line, (k - window) * step);
  }
  long paints = 0;
  QObject::connect(&plot.window()->view(), &PlotView::painted, [&] { ++paints; });
  // Closed: the same stream, for the program's cost without the plot.
  if (closed) plot.window()->close();
  p.device.startSine(series, rate, 0);
  runFor(2000);
  const long rssStart = residentKb();
  const long long lines0 = plot.data().lines();
  paints = 0;
  CpuWindow w;
  runFor(seconds * 1000);
  const double wall = w.wall.elapsed() / 1000.0;
  std::printf("cpu_percent: %.2f\npaints_per_second: %.1f\nlines_per_second: %.1f\n", w.percentOfCore(),
              paints / wall, (plot.data().lines() - lines0) / wall);
  std::printf("points_held: %zu\nrss_kb_start: %ld\nrss_kb_end: %ld\n", plot.data().series()[0].points.size(),
              rssStart, residentKb());
  return 0;
}

int plotStreamMode(bool open, long bytes) {
  Program p;
  PlotController& plot = p.terminal.plot();
  if (open) plot.open();
  // As many lines of 16 series as make up `bytes`.
  long lines = 0;
  for (long made = 0; made < bytes; ++lines) made += static_cast<long>(SinePattern::line(lines, 16).size());
  runFor(500);
  const int rx0 = p.terminal.totals().RxByteTotal;
  CpuWindow w;
  p.device.startSine(16, 0, lines);
  const bool complete = runFor(120000, [&] {
    return (!open || plot.data().lines() >= lines) && p.terminal.totals().RxByteTotal - rx0 >= bytes &&
           p.terminal.receive().assembler().RxLength() == 0;
  });
  const double seconds = w.wall.elapsed() / 1000.0;
  const long received = p.terminal.totals().RxByteTotal - rx0;
  std::printf("complete: %s\nplot: %s\nlines: %ld\nplotted_lines: %lld\n", complete ? "yes" : "no",
              open ? "open" : "closed", lines, plot.data().lines());
  std::printf("bytes_received: %ld\nbytes_per_second: %.0f\ncpu_ms: %.1f\n", received, received / seconds,
              w.cpuMs());
  return complete ? 0 : 1;
}

int plotLatencyMode(int count) {
  // As the latency mode: the bench writes each line at a random 20-50 ms
  // after the last was plotted; the moment is the plot's next paint.
  PtyPair pty;
  Program p(pty.slavePath());
  PlotController& plot = p.terminal.plot();
  plot.open();
  runFor(500);
  std::atomic<double> writtenAt{0};
  std::atomic<long long> shown{0};
  std::vector<double> latencies;
  long long seen = 0;
  QObject::connect(&plot.window()->view(), &PlotView::painted, [&] {
    if (plot.data().lines() == seen) return;
    seen = plot.data().lines();
    latencies.push_back(nowMs() - writtenAt.load());
    shown.store(seen);
  });
  std::thread writer([&] {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> gapUs(20000, 50000);
    for (int i = 0; i < count; ++i) {
      std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
      const std::string text = SinePattern::line(i, 3);
      writtenAt.store(nowMs());
      if (::write(pty.masterFd(), text.data(), text.size()) < 0) break;
      const double start = nowMs();
      while (shown.load() <= i && nowMs() - start < 2000)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  runFor(count * 60 + 3000, [&] { return shown.load() >= count; });
  writer.join();
  std::printf("lines: %d\nshown: %lld\nscreen_median_ms: %.3f\nscreen_p90_ms: %.3f\nscreen_max_ms: %.3f\n",
              count, shown.load(), quantile(latencies, 0.5), quantile(latencies, 0.9),
              quantile(latencies, 1.0));
  return shown.load() == count ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "floor" && argc > 2) return floorMode(std::atoi(argv[2]));
  if (mode == "connected" && argc > 2) return connectedMode(std::atoi(argv[2]));
  if (mode == "stream" && argc > 3) return streamMode(argv[2], std::atol(argv[3]));
  if (mode == "soak" && argc > 2) return soakMode(std::atoi(argv[2]), argc > 3 ? std::atol(argv[3]) : 11520);
  if (mode == "append" && argc > 2)
    return appendMode(std::atoi(argv[2]), argc > 3 && std::string(argv[3]) == "selected");
  if (mode == "latency" && argc > 2) return latencyMode(std::atoi(argv[2]));
  if (mode == "period" && argc > 3) return periodMode(std::atoi(argv[2]), std::atoi(argv[3]));
  if (mode == "responses" && argc > 3) return responsesMode(std::atoi(argv[2]), std::atoi(argv[3]));
  if (mode == "turnaround" && argc > 3) return turnaroundMode(std::atoi(argv[2]), std::atoi(argv[3]));
  if (mode == "data-files" && argc > 2) return dataFilesMode(argv[2]);
  if (mode == "plot" && argc > 5)
    return plotMode(std::atoi(argv[2]), std::atof(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                    argc > 6 && std::string(argv[6]) == "closed");
  if (mode == "plot-stream" && argc > 3)
    return plotStreamMode(std::string(argv[2]) == "open", std::atol(argv[3]));
  if (mode == "plot-latency" && argc > 2) return plotLatencyMode(std::atoi(argv[2]));
  if (mode == "pacing" && argc > 3) return pacingMode(std::atoi(argv[2]), std::atoi(argv[3]));
  if (mode == "file-rate" && argc > 2)
    return fileRateMode(std::atol(argv[2]), argc > 3 ? std::atol(argv[3]) : 0);
  if (mode == "reconnect" && argc > 2) return reconnectMode(std::atoi(argv[2]));
  if (mode == "server-alone" && argc > 2) return serverAloneMode(std::atol(argv[2]));
  if (mode == "rerender" && argc > 2) return rerenderMode(std::atoi(argv[2]));
  if (mode == "journal-export" && argc > 2) return journalExportMode(std::atol(argv[2]));
  if (mode == "crash" && argc > 2) return crashMode(std::atoi(argv[2]));
  std::fprintf(
      stderr,
      "usage: terminal_bench floor|connected SECONDS | stream text|binary BYTES | soak SECONDS "
      "[BYTES_PER_SECOND] | append LINES [selected]"
      " | latency PINGS | period MS SECONDS | turnaround SEPARATION_MS ANSWERS | data-files DIR"
      " | plot SERIES RATE SECONDS WINDOW [closed] | plot-stream open|closed BYTES | plot-latency LINES"
      " | pacing MS CHARS | file-rate BYTES [BAUD] | reconnect TIMES | server-alone BYTES"
      " | rerender LINES | journal-export MIB | crash TIMES\n");
  return 2;
}
