#pragma once
// ModemWatch: hears of modem-line changes without polling. A thread of its
// own sleeps in the driver (TIOCMIWAIT) until a line changes, reads the
// lines and hands them to the UI thread through the event loop; the UI
// thread is never blocked and an idle line wakes nobody.
//
// Stopping: the destructor sets a flag and wakes the thread from its wait
// with a signal (a handler that does nothing, installed once, without
// SA_RESTART, so the wait returns EINTR). The thread may have checked the
// flag just before it went to sleep, so the signal is sent again until the
// thread has gone; then it is joined. Nothing is delivered after the
// destructor returns, even what was already on its way.
// A wait that fails for good (the driver cannot wait, the device is gone)
// ends the thread and is reported once through `ended`.
// Owned by PosixSerialPort while someone watches; the calls are passed in so
// a test can drive the thread without a serial device.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/SerialPort.h"

class ModemWatch {
 public:
  struct Calls {
    // On the watch's thread: sleeps until a line may have changed; 0 then,
    // else the error number (EINTR: woken by a signal).
    std::function<int()> wait;
    // On the watch's thread, after each change: the lines now.
    std::function<ModemLines()> read;
    // On the UI thread: the lines after a change.
    std::function<void(const ModemLines&)> changed;
    // On the UI thread, once: the wait failed for good with this error.
    std::function<void(int error)> ended;
  };

  explicit ModemWatch(Calls calls);
  ~ModemWatch();
  ModemWatch(const ModemWatch&) = delete;
  ModemWatch& operator=(const ModemWatch&) = delete;

 private:
  // What the UI thread is handed; it outlives the watch only while a
  // delivery is running.
  struct Listeners {
    std::function<void(const ModemLines&)> changed;
    std::function<void(int error)> ended;
  };

  void run();
  void deliver(std::function<void(Listeners&)> call);

  std::function<int()> m_wait;
  std::function<ModemLines()> m_read;
  std::shared_ptr<Listeners> m_listeners;
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::condition_variable m_finished;
  bool m_done = false;
  std::thread m_thread;
};
