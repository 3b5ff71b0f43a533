#include "platform/ModemWatch.h"

#include <pthread.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// A real-time signal nobody else in the program uses; its handler only
// interrupts the wait.
int wakeSignal() {
  return SIGRTMIN + 4;
}

void installWakeHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the wait returns EINTR
    sigaction(wakeSignal(), &action, nullptr);
  });
}

}  // namespace

ModemWatch::ModemWatch(Calls calls)
    : m_wait(std::move(calls.wait)),
      m_read(std::move(calls.read)),
      m_listeners(std::make_shared<Listeners>(Listeners{std::move(calls.changed), std::move(calls.ended)})) {
  installWakeHandler();
  m_thread = std::thread([this] { run(); });
}

ModemWatch::~ModemWatch() {
  // Whatever is already on its way to the UI thread finds nobody.
  *m_listeners = {};
  m_stop = true;
  std::unique_lock lock(m_mutex);
  while (!m_done) {
    pthread_kill(m_thread.native_handle(), wakeSignal());
    m_finished.wait_for(lock, std::chrono::milliseconds(5));
  }
  lock.unlock();
  m_thread.join();
}

void ModemWatch::run() {
  while (!m_stop) {
    const int error = m_wait();
    if (m_stop) break;
    if (error == EINTR) continue;
    if (error != 0) {
      deliver([error](Listeners& to) {
        if (to.ended) to.ended(error);
      });
      break;
    }
    const ModemLines lines = m_read();
    deliver([lines](Listeners& to) {
      if (to.changed) to.changed(lines);
    });
  }
  std::lock_guard lock(m_mutex);
  m_done = true;
  m_finished.notify_all();
}

void ModemWatch::deliver(std::function<void(Listeners&)> call) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  std::weak_ptr<Listeners> listeners = m_listeners;
  QMetaObject::invokeMethod(
      app,
      [listeners, call = std::move(call)] {
        // Held while the call runs: a listener may end the watch.
        if (std::shared_ptr<Listeners> to = listeners.lock()) {
          Listeners now = *to;
          call(now);
        }
      },
      Qt::QueuedConnection);
}
