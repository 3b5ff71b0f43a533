#pragma once
// IdleWakeUps: how often the calling thread wakes while its event loop has
// nothing to do but what the program arranged itself. The count is the
// thread's voluntary context switches (/proc), each a sleep that ended: a
// program that waits on its descriptors adds next to none, a timer adds one
// a tick, whatever the machine's speed.

#include <QEventLoop>
#include <QTimer>
#include <fstream>
#include <string>

inline long threadWakeUps() {
  std::ifstream status("/proc/thread-self/status");
  const std::string key = "voluntary_ctxt_switches:";
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

// Runs the event loop for `ms` and returns the wake-ups meanwhile, the one
// that ends the run included.
inline long idleWakeUps(int ms) {
  const long before = threadWakeUps();
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return threadWakeUps() - before;
}
