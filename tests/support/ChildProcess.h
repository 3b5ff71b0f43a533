#pragma once
// ChildProcess: another program started by a test (an X server, a window
// manager, the program itself), ended by its pid.
//
// The child gets exactly the environment it is given and its output goes to
// a file, so a failing test can show it. It dies with the test process
// (PR_SET_PDEATHSIG) should the test crash. stop() asks it to end (SIGTERM),
// kills it after a grace period and reaps it; the destructor stops it.
// runProgram() runs a short command to its end, with a deadline, and returns
// what it printed.

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> args;  // args[0] is the executable's path
    std::vector<std::string> env;   // NAME=VALUE, the whole environment
    std::string output;             // file for stdout and stderr; empty: /dev/null
    int inheritFd = -1;             // a descriptor the child keeps open under its number
    // The child's standard input and output instead of /dev/null and the
    // output file (which then takes its standard error only). Its blocking
    // mode is switched on, for every holder of that open file.
    int stdioFd = -1;
  };

  explicit ChildProcess(const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return m_pid; }
  bool running() const { return m_pid > 0; }
  // Waits up to timeoutMs for the child to end on its own; true if it did,
  // with its wait status in `status`.
  bool waitExit(int timeoutMs, int* status = nullptr);
  // SIGTERM, up to graceMs to end, then SIGKILL; always reaps the child.
  void stop(int graceMs = 1000);

 private:
  pid_t m_pid = -1;
};

struct ProgramResult {
  bool finished = false;  // false: killed at the deadline
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs args[0] with the environment `env` until it ends or timeoutMs passes.
ProgramResult runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                         int timeoutMs);

// The full path of an executable found on PATH; empty if there is none.
std::string findOnPath(const std::string& name);

// The test process's environment without the variables named.
std::vector<std::string> environmentWithout(const std::vector<std::string>& names);
