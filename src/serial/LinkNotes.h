#pragma once
// LinkNotes: what the log says when the connection drops out and when the
// supervisor brings it back, for any kind of port: "Связь с портом
// /dev/ttyUSB0 потеряна", "Порт /dev/ttyUSB0 открыт снова". The notes are
// stamped with the time they happen (TrafficLog::lineAction) in app/.
//
// LinkNoteTaker follows the link's settled states (Opening is passed over,
// so a reopen that fails adds nothing) and gives a note only at a change
// the user did not ask for: Open to Lost, and Lost or WaitingToReopen back
// to Open. Pure.

#include <optional>
#include <string>

enum class LinkState;

class LinkNoteTaker {
 public:
  // The link has reached `state`; `address` is its port's.
  std::optional<std::string> note(LinkState state, const std::string& address);

 private:
  LinkState m_settled{};
};
