/*
 * Turns SIGTERM and SIGINT into a call from the event loop: the handler writes one byte into a
 * non-blocking pipe, and a notifier on its read end drains it and calls onStop. The pipe and the
 * saved handlers sit at file scope because the handler can reach nothing else.
 */
#include "platform/StopRequests.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

int g_pipe[2] = {-1, -1};
struct sigaction g_previousTerm {};
struct sigaction g_previousInt {};

void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

}  // namespace

StopRequests::StopRequests(std::function<void()> onStop) : m_onStop(std::move(onStop)) {
  // Without a pipe nothing is installed, and the destructor then does nothing.
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
  connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Reading until read fails turns several pending signals into one call.
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (m_onStop) m_onStop();
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &g_previousTerm);
  sigaction(SIGINT, &action, &g_previousInt);
}

StopRequests::~StopRequests() {
  if (!m_notifier) return;
  sigaction(SIGTERM, &g_previousTerm, nullptr);
  sigaction(SIGINT, &g_previousInt, nullptr);
  m_notifier.reset();
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}
