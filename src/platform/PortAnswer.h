#pragma once
// PortAnswer: what a port says to a request. Done; not supported by this
// kind of port (a pseudo-terminal has no modem lines and answers ENOTTY);
// or failed this time (no such device, no permission, the device is gone).
// The reason is meant for the user: the system's own words where the system
// gave some (strerror), else a short sentence of ours. Tests and callers
// branch on the outcome and the error number, never on the words.

#include <string>
#include <utility>

struct PortAnswer {
  enum class Outcome { Done, Unsupported, Failed };

  Outcome outcome = Outcome::Done;
  std::string reason;
  int error = 0;  // the system's error number behind the answer; 0 when none

  explicit operator bool() const { return outcome == Outcome::Done; }

  static PortAnswer done() { return {}; }
  static PortAnswer unsupported(std::string reason, int error = 0) {
    return {Outcome::Unsupported, std::move(reason), error};
  }
  static PortAnswer failed(std::string reason, int error = 0) {
    return {Outcome::Failed, std::move(reason), error};
  }
};
