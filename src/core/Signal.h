#pragma once
// Signal: a toolkit-free notification with any number of listeners, for the
// plain classes of the core that others must hear from (the serial link's
// state, its "about to let the device go"). connect() returns a
// Subscription; the listener stays connected exactly as long as that object
// lives, so a controller that keeps its subscriptions as members can never
// be called after it is gone, whichever of the two goes first.
//
// Listeners run in the order they connected. A listener may connect or
// drop listeners while the signal runs: one dropped meanwhile is not called,
// one added meanwhile waits for the next notify().

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Keeps one listener connected while it lives; movable, not copyable.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> drop) : m_drop(std::move(drop)) {}
  Subscription(Subscription&& other) noexcept : m_drop(std::exchange(other.m_drop, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      m_drop = std::exchange(other.m_drop, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  // Disconnects now.
  void reset() {
    if (std::function<void()> drop = std::exchange(m_drop, nullptr)) drop();
  }

 private:
  std::function<void()> m_drop;
};

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Subscription connect(Listener listener) {
    const long id = m_state->nextId++;
    m_state->listeners.push_back({id, std::move(listener)});
    // The subscription may outlive the signal: it then has nothing to drop.
    std::weak_ptr<State> state = m_state;
    return Subscription([state, id] {
      if (std::shared_ptr<State> alive = state.lock())
        std::erase_if(alive->listeners, [id](const Entry& entry) { return entry.id == id; });
    });
  }

  void notify(Args... args) const {
    // Held for the whole run, in case a listener lets the signal's owner go.
    const std::shared_ptr<State> state = m_state;
    std::vector<long> ids;
    ids.reserve(state->listeners.size());
    for (const Entry& entry : state->listeners) ids.push_back(entry.id);
    for (long id : ids) {
      const auto& listeners = state->listeners;
      const auto it = std::find_if(listeners.begin(), listeners.end(),
                                   [id](const Entry& entry) { return entry.id == id; });
      if (it == listeners.end()) continue;
      // A copy: the listener may drop itself while it runs.
      const Listener listener = it->listener;
      listener(args...);
    }
  }

  bool connected() const { return !m_state->listeners.empty(); }

 private:
  struct Entry {
    long id;
    Listener listener;
  };
  struct State {
    std::vector<Entry> listeners;
    long nextId = 0;
  };
  std::shared_ptr<State> m_state = std::make_shared<State>();
};
