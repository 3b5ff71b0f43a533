/*
 * Starts other programs for tests with fork and execve. The argv and envp arrays are built before
 * the fork, so the child only rewires descriptors and calls execve. ChildProcess keeps the pid of
 * a long-running child until waitExit or stop reaps it and sets it to -1. runProgram runs a short
 * command to its end, reading stdout and stderr through two pipes polled against one deadline, and
 * kills the child once that deadline passes. In the child, exit code 125 means an open failed, 126
 * that the parent was already gone, and 127 that execve failed.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

// Truncates to whole milliseconds and clamps at 0, so a passed deadline gives 0 rather than a
// negative poll timeout, which would make poll wait for ever.
int msLeft(SteadyClock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// argv and envp for execve, built before fork: the child may only make
// async-signal-safe calls.
struct ExecArrays {
  std::vector<std::string> args;
  std::vector<std::string> env;
  std::vector<char*> argv;
  std::vector<char*> envp;

  ExecArrays(std::vector<std::string> a, std::vector<std::string> e) : args(std::move(a)), env(std::move(e)) {
    if (args.empty()) throw std::invalid_argument("no program to run");
    // The pointers point into the strings held in this same object, and those vectors are not
    // resized afterwards, so the pointers stay valid until execve.
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
  }
};

// In the child: end with the test process, then run the program.
[[noreturn]] void execChild(const ExecArrays& exec, pid_t parent) {
  // The parent may have died between fork and prctl, and then the signal would never come;
  // comparing with the pid taken before the fork catches that case.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(126);
  execve(exec.argv[0], exec.argv.data(), exec.envp.data());
  _exit(127);
}

// Waits for the child with a deadline; true (and its status) if it ended.
bool reap(pid_t pid, int timeoutMs, int* status) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int s = 0;
    const pid_t done = waitpid(pid, &s, WNOHANG);
    // ECHILD (no such child left to wait for) also counts as ended; s is then still 0.
    if (done == pid || (done < 0 && errno == ECHILD)) {
      if (status) *status = s;
      return true;
    }
    // The deadline is checked after waitpid, so a timeout of 0 still polls once; 1000 ms gives
    // about 100 polls 10 ms apart.
    if (msLeft(deadline) == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
  const ExecArrays exec(options.args, options.env);
  const std::string output = options.output.empty() ? "/dev/null" : options.output;
  const pid_t parent = getpid();
  m_pid = fork();
  if (m_pid < 0) throw std::runtime_error("fork failed for " + options.args[0]);
  if (m_pid == 0) {
    // The originals are O_CLOEXEC, but the dup2 copies on 0, 1 and 2 are not, so only the standard
    // descriptors survive execve.
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (out < 0 || in < 0) _exit(125);
    dup2(options.stdioFd >= 0 ? options.stdioFd : in, STDIN_FILENO);
    dup2(options.stdioFd >= 0 ? options.stdioFd : out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    // Clearing O_NONBLOCK makes the program's reads wait instead of failing with EAGAIN.
    if (options.stdioFd >= 0) fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) & ~O_NONBLOCK);
    // Clearing FD_CLOEXEC keeps this descriptor open across execve.
    if (options.inheritFd >= 0) fcntl(options.inheritFd, F_SETFD, 0);
    execChild(exec, parent);
  }
}

ChildProcess::~ChildProcess() {
  stop();
}

bool ChildProcess::waitExit(int timeoutMs, int* status) {
  // A pid of 0 or less means the child was never started or was already reaped: it counts as
  // ended, and `status` is left untouched.
  if (m_pid <= 0) return true;
  if (!reap(m_pid, timeoutMs, status)) return false;
  m_pid = -1;
  return true;
}

void ChildProcess::stop(int graceMs) {
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  if (!reap(m_pid, graceMs, nullptr)) {
    // SIGKILL cannot be caught, so the blocking waitpid returns.
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  m_pid = -1;
}

ProgramResult runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                         int timeoutMs) {
  const ExecArrays exec(args, env);
  int out[2];
  int err[2];
  // The dup2 copies in the child survive exec, while these close-on-exec ends do not. The parent
  // therefore sees end of file only when the program closes its output.
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    throw std::runtime_error("pipe");
  }
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (in >= 0) dup2(in, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execChild(exec, parent);
  }
  // The parent must drop its write ends, or its reads would never return 0. This is done before
  // checking pid, so the failure path closes them too.
  close(out[1]);
  close(err[1]);
  if (pid < 0) {
    close(out[0]);
    close(err[0]);
    throw std::runtime_error("fork failed for " + args[0]);
  }

  ProgramResult result;
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int openPipes = 2;
  // A poll that times out or is interrupted just goes round again; the loop condition rechecks the
  // deadline.
  while (openPipes > 0 && msLeft(deadline) > 0) {
    if (poll(fds, 2, msLeft(deadline)) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char chunk[4096];
      const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
      if (n > 0) {
        sinks[i]->append(chunk, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --openPipes;
      }
    }
  }
  for (pollfd& p : fds)
    if (p.fd >= 0) close(p.fd);

  int status = 0;
  // Both outputs closed: the program is ending. Otherwise the deadline has
  // passed and it is killed.
  result.finished = openPipes == 0 && reap(pid, msLeft(deadline) + 100, &status);
  if (!result.finished) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return result;
  }
  // A program ended by a signal reports exitCode -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // An empty PATH entry means the current directory: "a::b" searches "a", ".", then "b".
  std::istringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::vector<std::string> environmentWithout(const std::vector<std::string>& names) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool dropped = false;
    // The name is matched as a prefix that includes "=", so dropping "HOME" keeps "HOMEDIR=x".
    for (const std::string& name : names) dropped = dropped || entry.rfind(name + "=", 0) == 0;
    if (!dropped) env.push_back(entry);
  }
  return env;
}
