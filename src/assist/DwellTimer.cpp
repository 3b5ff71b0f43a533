/*
 * Runs the dwell countdowns of the hover help's slots. arm() and disarm() only set slot states.
 * tick() turns armed slots into counting ones and ends counting slots once kRestMs has passed on
 * the week clock. A slot that ends fires only if the pointer is where it was when counting began.
 */
#include "assist/DwellTimer.h"

#include <optional>

#include "receive/WeekClock.h"

namespace {

// One week in milliseconds, 604,800,000, which still fits in an int.
constexpr int kWeekMs = 7 * 24 * 60 * 60 * 1000;

// Milliseconds from `from` to `to` on the week clock, across Monday 00:00.
int elapsedMs(int from, int to) {
  // Adding kWeekMs before the second modulo keeps the result non-negative when `to` has wrapped
  // past Monday 00:00. With from = kWeekMs - 500 and to = 490, the first remainder is -604,799,010
  // and the result is 990.
  return ((to - from) % kWeekMs + kWeekMs) % kWeekMs;
}

}  // namespace

DwellTimer::DwellTimer(const PointerPosition& pointer, const Clock& clock)
    : m_pointer(pointer), m_clock(clock) {}

void DwellTimer::arm(size_t slot) {
  m_slots[slot].state = State::Armed;
}

void DwellTimer::disarm() {
  for (Slot& slot : m_slots) slot.state = State::Idle;
}

bool DwellTimer::busy() const {
  for (const Slot& slot : m_slots)
    if (slot.state != State::Idle) return true;
  return false;
}

DwellTimer::Fired DwellTimer::tick() {
  Fired fired;
  if (!busy()) return fired;

  // One reading of the clock serves every slot in this tick, so all slots compare against the same
  // moment.
  const int nowMs = WeekClockMs(m_clock.now());
  // The pointer is read only when a countdown starts or ends.
  std::optional<ScreenPoint> here;
  // Reads the pointer lazily, at most once per tick, and only if some slot starts or ends its
  // countdown.
  const auto pointer = [&] {
    if (!here) here = m_pointer.current();
    return *here;
  };
  for (size_t i = 0; i < kSlots; ++i) {
    Slot& slot = m_slots[i];
    if (slot.state == State::Armed) {
      // Re-arming a counting slot lands here too, so the countdown restarts from this tick with a
      // fresh point.
      slot = {State::Counting, pointer(), nowMs};
    } else if (slot.state == State::Counting && elapsedMs(slot.startMs, nowMs) >= kRestMs) {
      // Compares with exact equality, so a one-pixel move cancels the topic.
      fired[i] = slot.point == pointer();
      slot.state = State::Idle;
    }
  }
  return fired;
}
