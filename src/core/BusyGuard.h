#pragma once
// BusyGuard: holds a busy flag on for one scope. The program's re-entry
// guards (a send arriving from a message box opened inside another send, a
// receive tick inside a hand-over) are plain flags; this sets the flag and
// clears it however the scope ends, an exception included, so no path can
// leave the program believing it is still busy.

class BusyGuard {
 public:
  explicit BusyGuard(bool& flag) : m_flag(flag) { m_flag = true; }
  ~BusyGuard() { m_flag = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& m_flag;
};
