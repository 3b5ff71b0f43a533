/*
 * Checks Signal's rules for listener lifetime. A listener is called on notify only while the
 * Subscription returned by connect lives, and listeners are called in the order they connected.
 * Moving a Subscription keeps its listener, while assigning over one drops the old listener.
 * Inside notify, a listener that is dropped is not called, and one that is added waits for the
 * next notify. A Subscription may also be reset after its Signal is gone.
 */
#include "core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Signal, EveryListenerHearsInTheOrderItConnectedWhileItsSubscriptionLives) {
  Signal<int> signal;
  std::vector<std::string> heard;
  Subscription first = signal.connect([&](int v) { heard.push_back("first " + std::to_string(v)); });
  std::optional<Subscription> second =
      signal.connect([&](int v) { heard.push_back("second " + std::to_string(v)); });
  signal.notify(1);
  // Resetting the optional destroys the Subscription, which drops the second listener before
  // notify(2).
  second.reset();
  signal.notify(2);
  first.reset();
  signal.notify(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
  EXPECT_FALSE(signal.connected());
}

TEST(Signal, AMovedSubscriptionKeepsTheListenerAndAReplacedOneDropsIt) {
  Signal<> signal;
  int a = 0;
  int b = 0;
  Subscription kept = signal.connect([&] { ++a; });
  Subscription moved = std::move(kept);
  signal.notify();
  moved = signal.connect([&] { ++b; });  // the first listener goes
  signal.notify();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST(Signal, AListenerDroppedDuringNotifyIsNotCalledAndOneAddedWaitsForTheNext) {
  Signal<> signal;
  std::vector<std::string> heard;
  Subscription late;
  bool added = false;
  Subscription victim;
  Subscription dropper = signal.connect([&] {
    heard.push_back("dropper");
    victim.reset();
    // The flag stops the second notify from connecting another listener, so "late" appears only
    // once.
    if (!added) late = signal.connect([&] { heard.push_back("late"); });
    added = true;
  });
  victim = signal.connect([&] { heard.push_back("victim"); });
  signal.notify();
  EXPECT_EQ(heard, (std::vector<std::string>{"dropper"}));
  heard.clear();
  signal.notify();
  EXPECT_EQ(heard, (std::vector<std::string>{"dropper", "late"}));
}

TEST(Signal, AListenerMayDropItselfAndTheSignalMayGoBeforeItsSubscriptions) {
  auto signal = std::make_unique<Signal<>>();
  int calls = 0;
  Subscription self;
  // The listener resets its own Subscription while it runs, so the second notify finds no listener
  // and calls stays 1.
  self = signal->connect([&] {
    ++calls;
    self.reset();
  });
  signal->notify();
  signal->notify();
  EXPECT_EQ(calls, 1);

  Subscription outlives = signal->connect([] {});
  signal.reset();
  outlives.reset();  // nothing left to drop: must not touch the signal
}

}  // namespace
