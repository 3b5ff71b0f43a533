#pragma once
// TestRunCommand: `quorvane --run FILE --port NAME [--baud N] [--repeat N]
// [--junit OUT.xml] [--journal]`, for build servers: the test file's steps
// run against the port with no window shown (the whole program is
// assembled as always, the window never appears), one line per step on the
// standard output as it ends, then the summary line. The output mode and
// the tail are the file's (`set mode`, `set tail`), not the settings'; the
// line is 8N1 at --baud, opened without the window's controls; the other
// settings of the data folder (the separation time among them) hold, and
// none is saved. The journal is written only with --journal. The toolkit's
// own warnings are kept off the standard error, which carries only the
// run's errors.
//
// Exit code: 0 when every step passed, 1 when one did not, 2 when the run
// could not start or go on (the file unreadable or not understood, the port
// not opened, a command not sent), said in one line on the standard error.
// With --junit the JUnit XML is written even after a failure; a run broken
// by an error has an error case in it. SIGTERM or SIGINT (Ctrl+C) stops the
// run where it is: the step under way gets no verdict, and the summary, the
// JUnit file and the exit code tell the steps that ended.

#include <QString>
#include <cstdio>
#include <string>

class FileStore;
class Terminal;

// The rate of a run told none; the line is 8 data bits, 1 stop bit, no
// parity, no flow control.
inline constexpr int kDefaultBaud = 115200;

struct TestRunRequest {
  std::string file;  // absolute, or relative to the directory of the start
  QString port;
  QString baud;       // empty: kDefaultBaud
  int repeat = 1;     // 0: until the process is ended
  std::string junit;  // empty: none
  bool journal = false;
};

// The plan, read before any window exists: exits with 2 (and the reason on
// `err`) when the file cannot be read or understood; else -1.
struct TestPlan;
int readTestPlan(FileStore& files, const std::string& path, TestPlan& plan, std::FILE* err);

// Runs the plan on an assembled program; returns the exit code.
int runTestPlan(Terminal& terminal, const TestPlan& plan, const TestRunRequest& request, std::FILE* out,
                std::FILE* err);
