#pragma once
// DwellTimer: notices that the pointer has come to rest on a control. Each
// control with hover help has a slot. A pointer movement over the control
// arms its slot; the next housekeeping tick notes where the pointer is and
// when; the first tick at least kRestMs later ends the countdown, and the
// slot fires if the pointer is exactly where it was noted. Another movement
// over the same control starts the countdown again; moving away leaves it
// running, and it ends without firing because the pointer has moved.
//
// Time is read from the clock, never counted in ticks, so a timer that
// ticks late or early changes nothing but the moment of the check. The
// pointer and the clock are read only while a slot is busy. Toolkit-free;
// the hover help controller arms the slots and runs tick() from the
// housekeeping tick.

#include <array>
#include <bitset>
#include <cstddef>

#include "platform/Clock.h"
#include "platform/PointerPosition.h"

class DwellTimer {
 public:
  static constexpr size_t kSlots = 24;
  // After the tick that notes the position: 99 more ticks of 10 ms, so the
  // topic comes one second after the movement.
  static constexpr int kRestMs = 990;

  using Fired = std::bitset<kSlots>;

  DwellTimer(const PointerPosition& pointer, const Clock& clock);

  // The pointer moved over the slot's control.
  void arm(size_t slot);
  // Every slot idle: the countdowns under way end without firing.
  void disarm();
  // One housekeeping tick: the slots whose pointer stayed put, in slot order.
  Fired tick();

  bool idle(size_t slot) const { return m_slots[slot].state == State::Idle; }
  // Some slot is armed or counting.
  bool busy() const;

 private:
  enum class State { Idle, Armed, Counting };
  struct Slot {
    State state = State::Idle;
    ScreenPoint point;
    int startMs = 0;  // week-clock milliseconds of the tick that noted the point
  };

  const PointerPosition& m_pointer;
  const Clock& m_clock;
  std::array<Slot, kSlots> m_slots{};
};
