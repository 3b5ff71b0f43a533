// The modem-line watch's thread, driven through a pipe instead of a serial
// device: the test decides when "a line changes" by writing a byte, and
// what the lines then read.
#include "platform/ModemWatch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include "support/EventPump.h"

namespace {

class ModemWatchTest : public ::testing::Test {
 protected:
  ModemWatchTest() { EXPECT_EQ(pipe(m_pipe), 0); }
  ~ModemWatchTest() override {
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
  }

  // A wait that sleeps in read() until the test writes, as TIOCMIWAIT
  // sleeps in the driver; `failWith` makes it fail for good instead.
  ModemWatch::Calls calls() {
    return {[this] {
              if (failWith != 0) return failWith;
              char c;
              const ssize_t n = ::read(m_pipe[0], &c, 1);
              return n == 1 ? 0 : errno;
            },
            [this] {
              return ModemLines{cts.load(), false, dcd.load(), false};
            },
            [this](const ModemLines& lines) {
              seen.push_back(lines);
              onUiThread = onUiThread && QThread::currentThread() == app.thread();
            },
            [this](int error) { ended.push_back(error); }};
  }

  void lineChanges() { ASSERT_EQ(::write(m_pipe[1], "x", 1), 1); }

  int argc = 1;
  char name[16] = "platform_tests";
  char* argv[1] = {name};
  QCoreApplication app{argc, argv};
  std::atomic<bool> cts{false};
  std::atomic<bool> dcd{false};
  int failWith = 0;
  std::vector<ModemLines> seen;
  std::vector<int> ended;
  bool onUiThread = true;

 private:
  int m_pipe[2] = {-1, -1};
};

TEST_F(ModemWatchTest, EachChangeReachesTheUiThreadWithTheLinesAsTheyAre) {
  ModemWatch watch(calls());
  cts = true;
  lineChanges();
  ASSERT_TRUE(runEventsUntil([&] { return seen.size() == 1; }));
  dcd = true;
  cts = false;
  lineChanges();
  ASSERT_TRUE(runEventsUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen[0], (ModemLines{true, false, false, false}));
  EXPECT_EQ(seen[1], (ModemLines{false, false, true, false}));
  EXPECT_TRUE(onUiThread);
  EXPECT_TRUE(ended.empty());
}

TEST_F(ModemWatchTest, EndingTheWatchWakesTheSleepingThreadAndDeliversNothingMore) {
  auto watch = std::make_unique<ModemWatch>(calls());
  lineChanges();
  ASSERT_TRUE(runEventsUntil([&] { return seen.size() == 1; }));
  // The thread is asleep in its wait again: ending the watch must wake it.
  lineChanges();  // perhaps on its way to the UI thread already: it must not arrive
  watch.reset();
  lineChanges();
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ModemWatchTest, AWaitThatFailsForGoodEndsTheWatchOnce) {
  failWith = ENOTTY;
  ModemWatch watch(calls());
  ASSERT_TRUE(runEventsUntil([&] { return !ended.empty(); }));
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(ended, std::vector<int>{ENOTTY});
  EXPECT_TRUE(seen.empty());
}

TEST_F(ModemWatchTest, AListenerMayEndTheWatchFromInsideItsCall) {
  std::unique_ptr<ModemWatch> watch;
  ModemWatch::Calls c = calls();
  c.changed = [&](const ModemLines& lines) {
    seen.push_back(lines);
    watch.reset();
  };
  watch = std::make_unique<ModemWatch>(std::move(c));
  lineChanges();
  ASSERT_TRUE(runEventsUntil([&] { return !watch; }));
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
