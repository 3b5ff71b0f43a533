#pragma once
// StopRequests: SIGTERM and SIGINT as a request heard from the event loop,
// for a run with no window (`--run`), which a build server or a person at
// the terminal ends this way: the run stops where it is and still reports.
// The handler only writes a byte into a pipe of its own; a notifier on the
// other end calls `onStop` on the user-interface thread. While one lives,
// the two signals no longer end the process; its destructor puts the
// previous handlers back. One at a time.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

class StopRequests : public QObject {
 public:
  explicit StopRequests(std::function<void()> onStop);
  ~StopRequests() override;
  StopRequests(const StopRequests&) = delete;
  StopRequests& operator=(const StopRequests&) = delete;

 private:
  std::function<void()> m_onStop;
  std::unique_ptr<QSocketNotifier> m_notifier;
};
