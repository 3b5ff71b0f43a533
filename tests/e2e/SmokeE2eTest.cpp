// The real program, started the way a user starts it, on an X display of
// its own against the virtual device: a device path typed into the port
// chooser, Connect, a line typed into the console line and Enter, the
// device's answer in the log file, the window closed, and the line kept as
// the newest entry of the history file.
//
// Display: Xvfb on the first free display number (it says which through
// -displayfd), so parallel runs never collide.
// Input: xdotool moves the pointer, clicks and types through the X server,
// at the controls' places in the window as TForm1 lays them out.
// Closing: the program writes its history when its window is closed, so the
// window must be closed the way a user closes it. SIGTERM ends the program
// without its shut-down, and `xdotool windowclose` destroys the window
// behind the program's back. A window manager asks the window to close
// (WM_DELETE_WINDOW), which the program answers with its close handler:
// evilwm is a small one that does it from the keyboard, Ctrl+Alt+Escape for
// the window under the pointer. It draws its frames with the X server's
// built-in "fixed" font, as Xvfb may have no other.
//
// Every wait has a deadline; Xvfb, the window manager, the program and the
// device are ended by their pids at the end, and die with the test process
// should it crash.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include "support/ChildProcess.h"
#include "support/CmdConfigImage.h"
#include "support/FileContents.h"
#include "support/TempWorkDir.h"
#include "support/VirtualDevice.h"
#include "ui/TForm1.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kCommandMs = 5000;  // one xdotool command
constexpr int kWaitMs = 5000;     // the program or the device to get somewhere

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (done()) return true;
    if (SteadyClock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

class Smoke : public ::testing::Test {
 protected:
  // In order of start; members end in reverse: the program first, the X
  // server after everything that talks to it.
  TempWorkDir dir;
  std::unique_ptr<VirtualDevice> device;
  std::unique_ptr<ChildProcess> xserver;
  std::unique_ptr<ChildProcess> windowManager;
  std::unique_ptr<ChildProcess> program;
  std::string xvfbPath = findOnPath("Xvfb");
  std::string xdotoolPath = findOnPath("xdotool");
  std::string windowManagerPath = findOnPath("evilwm");
  std::string display;
  // The variables that would point a child at another display or platform.
  std::vector<std::string> baseEnv =
      environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "HOME"});

  std::vector<std::string> displayEnv() const {
    std::vector<std::string> env = baseEnv;
    env.push_back("DISPLAY=" + display);
    env.push_back("HOME=" + dir.path());  // no one's own ~/.evilwmrc or settings
    return env;
  }

  void startDisplay() {
    int numberPipe[2];
    ASSERT_EQ(pipe2(numberPipe, O_CLOEXEC), 0);
    xserver = std::make_unique<ChildProcess>(
        ChildProcess::Options{{xvfbPath, "-displayfd", std::to_string(numberPipe[1]), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                              baseEnv,
                              dir.file("xvfb.log"),
                              numberPipe[1]});
    close(numberPipe[1]);
    // Xvfb writes the display number once it takes connections.
    std::string number;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(kWaitMs);
    while (number.find('\n') == std::string::npos && SteadyClock::now() < deadline) {
      pollfd p{numberPipe[0], POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[16];
      const ssize_t n = read(numberPipe[0], chunk, sizeof chunk);
      if (n <= 0) break;
      number.append(chunk, static_cast<size_t>(n));
    }
    close(numberPipe[0]);
    ASSERT_NE(number.find('\n'), std::string::npos)
        << "Xvfb did not start: " << readFile(dir.file("xvfb.log"));
    display = ":" + number.substr(0, number.find('\n'));

    windowManager = std::make_unique<ChildProcess>(
        ChildProcess::Options{{windowManagerPath, "-fn", "fixed"}, displayEnv(), dir.file("wm.log")});
    // The window manager is ready once it has announced its desktops on the
    // root window.
    ASSERT_TRUE(waitUntil([&] { return xdo({"get_num_desktops"}, false); }, kWaitMs))
        << "the window manager did not start: " << readFile(dir.file("wm.log"));
  }

  // Runs one xdotool command; a failure fails the test when `loud`.
  bool xdo(const std::vector<std::string>& args, bool loud = true, std::string* out = nullptr) {
    std::vector<std::string> command{xdotoolPath};
    command.insert(command.end(), args.begin(), args.end());
    const ProgramResult result = runProgram(command, displayEnv(), kCommandMs);
    if (out) *out = result.out;
    const bool ok = result.finished && result.exitCode == 0;
    if (!ok && loud) {
      std::ostringstream text;
      for (const std::string& a : args) text << a << ' ';
      ADD_FAILURE() << "xdotool " << text.str() << (result.finished ? "failed: " : "did not finish: ")
                    << result.err;
    }
    return ok;
  }

  bool programEnded() { return program->waitExit(0); }
  std::string programLog() const { return readFile(dir.file("quorvane.log")); }

  std::string logFile() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().rfind("LOG_", 0) == 0) return readFile(entry.path().string());
    return {};
  }
};

// The place of a control in the window, as "X Y" arguments for xdotool.
std::vector<std::string> placeOf(const TForm1& window, const QWidget* control, QPoint inControl) {
  const QPoint at = control->mapTo(&window, inControl);
  return {std::to_string(at.x()), std::to_string(at.y())};
}

std::vector<std::string> centreOf(const TForm1& window, const QWidget* control) {
  return placeOf(window, control, control->rect().center());
}

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Smoke, TheProgramSendsATypedLineReceivesTheAnswerAndKeepsTheLineInItsHistory) {
  std::string missing;
  for (const auto& [path, name] :
       {std::pair{xvfbPath, "Xvfb"}, {xdotoolPath, "xdotool"}, {windowManagerPath, "evilwm"}})
    if (path.empty()) missing += std::string(" ") + name;
  if (!missing.empty())
    GTEST_SKIP() << "needs Xvfb, xdotool and evilwm to drive the real program (scripts/install-deps "
                    "installs them); missing:"
                 << missing;

  const std::string line = "AT+PING";
  device = std::make_unique<VirtualDevice>(VirtualDevice::Options{dir.file("ttyVirtual"), "answer", "OK"});
  ASSERT_NO_FATAL_FAILURE(startDisplay());

  // The same window the program builds, to know where its controls are and
  // what it shows at first start.
  const TForm1 layout;
  const std::string title = layout.windowTitle().toStdString();
  const std::string firstSettings = layout.topBar().port.BaudRate->currentText().toStdString() + " " +
                                    layout.topBar().port.ComBits->currentText().toStdString() + " " +
                                    layout.topBar().port.ComStopBits->currentText().toStdString();

  // A folder the program has run in before: at a first start its macro-file
  // message would come up before the window.
  cmdconfig::createIfMissing(dir.file("CmdConfig"));
  std::vector<std::string> programEnv = displayEnv();
  programEnv.push_back("QT_QPA_PLATFORM=xcb");
  // Started in the test's folder, where it keeps its files.
  program = std::make_unique<ChildProcess>(
      ChildProcess::Options{{QV_QUORVANE_PATH, "--lang", "ru"}, programEnv, dir.file("quorvane.log")});

  std::string window;
  ASSERT_TRUE(waitUntil(
      [&] {
        std::string found;
        xdo({"search", "--onlyvisible", "--name", "^" + title + "$"}, false, &found);
        window = found.substr(0, found.find('\n'));
        return !window.empty() || programEnded();
      },
      2 * kWaitMs))
      << "no window \"" << title << "\": " << programLog();
  ASSERT_FALSE(window.empty()) << "the program ended at start: " << programLog();
  // The window's class is the one the menu entry names (StartupWMClass), so a
  // desktop ties the running window to its entry and icon.
  std::string byClass;
  xdo({"search", "--onlyvisible", "--class", "^Quorvane$"}, false, &byClass);
  EXPECT_NE(byClass.find(window), std::string::npos) << "no window of class Quorvane: " << byClass;

  const auto clickAt = [&](const std::vector<std::string>& place) {
    return join(join({"mousemove", "--window", window}, place), {"click", "1"});
  };
  // Keys go to the window from here on, whatever the pointer does.
  ASSERT_TRUE(
      xdo(join(join({"mousemove", "--window", window}, centreOf(layout, layout.topBar().port.BTConnect)),
               {"windowfocus", "--sync", window})));

  // The port chooser: its text part (its right end opens the list), then
  // the whole text replaced by the device's path.
  const QComboBox* chooser = layout.topBar().port.ComPort;
  ASSERT_TRUE(xdo(join(clickAt(placeOf(layout, chooser, {chooser->width() / 3, chooser->height() / 2})),
                       {"key", "ctrl+a", "type", device->path()})));
  ASSERT_TRUE(xdo(join(clickAt(centreOf(layout, layout.topBar().log.StartLog)),
                       clickAt(centreOf(layout, layout.topBar().port.BTConnect)))));
  std::string seen;
  EXPECT_TRUE(waitUntil([&] { return (seen = device->termios()) == firstSettings; }, kWaitMs))
      << "Connect did not open the device with the window's settings " << firstSettings << "; it has " << seen
      << ". " << programLog();

  ASSERT_TRUE(xdo(join(clickAt(centreOf(layout, layout.consoleRow().MainStrCmd)), {"type", line})));
  ASSERT_TRUE(xdo({"key", "Return"}));
  long received = 0;
  EXPECT_TRUE(waitUntil([&] { return (received = device->received()) >= static_cast<long>(line.size() + 1); },
                        kWaitMs));
  EXPECT_EQ(received, static_cast<long>(line.size() + 1)) << "the line and its CR";
  // The device answers every line; the answer reaches the log file after the
  // line itself.
  EXPECT_TRUE(waitUntil(
      [&] {
        const std::string log = logFile();
        const size_t at = log.find(line);
        return at != std::string::npos && log.find("OK", at + line.size()) != std::string::npos;
      },
      kWaitMs))
      << "log file: " << logFile();

  // Closed through the window manager, with the pointer over the window.
  // The key is pressed again if the program is still there a second later.
  int status = -1;
  const bool closed = waitUntil(
      [&] {
        return xdo({"key", "ctrl+alt+Escape"}) && program->waitExit(1000, &status);
      },
      2 * kWaitMs);
  ASSERT_TRUE(closed) << "the window did not close: " << programLog();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "wait status " << status << ": " << programLog();

  // OldCmd: 50 records of a length byte and 255 bytes of text, newest first.
  const std::string history = readFile(dir.file("OldCmd"));
  ASSERT_EQ(history.size(), 50u * 256u);
  EXPECT_EQ(static_cast<unsigned char>(history[0]), line.size());
  EXPECT_EQ(history.substr(1, line.size()), line);
}

}  // namespace
