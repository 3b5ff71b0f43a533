// startup_probe: how long a program takes from its start to its main window
// on the screen, timed by the window system itself.
//
//   startup_probe PROGRAM [ARG...]
//
// Watches the display's root window, starts PROGRAM in the current folder,
// and waits for the first top-level window to be mapped. It then reads the
// program's peak resident size and CPU time, ends it (SIGTERM, by its pid),
// and prints
//
//   map_ms: <start to map, milliseconds>
//   cpu_ms: <CPU time of all its threads up to the map>
//   vmhwm_kb: <the program's VmHWM at that moment>
//
// so that a timing of the whole probe from outside is start-up plus an
// exit. Needs DISPLAY (Xvfb will do); scripts/bench startup repeats it.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// CPU time of every thread of the process so far, from the scheduler's own
// account (nanoseconds), so a busy machine does not count against it.
double cpuMs(pid_t pid) {
  double ns = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream stat(task.path() / "schedstat");
    double onCpu = 0;
    if (stat >> onCpu) ns += onCpu;
  }
  return ns / 1e6;
}

long vmHwmKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_probe PROGRAM [ARG...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_probe: no display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  if (pid < 0) return 2;

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) break;
  }
  const auto mapped = std::chrono::steady_clock::now();
  const long hwm = vmHwmKb(pid);
  const double cpu = cpuMs(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);

  std::printf("map_ms: %.1f\n", std::chrono::duration<double, std::milli>(mapped - start).count());
  std::printf("cpu_ms: %.1f\n", cpu);
  std::printf("vmhwm_kb: %ld\n", hwm);
  XCloseDisplay(display);
  return 0;
}
