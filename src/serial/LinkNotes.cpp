#include "serial/LinkNotes.h"

#include <utility>

#include "serial/SerialLink.h"

std::optional<std::string> LinkNoteTaker::note(LinkState state, const std::string& address) {
  if (state == LinkState::Opening) return std::nullopt;
  const LinkState before = std::exchange(m_settled, state);
  if (before == LinkState::Open && (state == LinkState::Lost || state == LinkState::WaitingToReopen))
    return "Связь с портом " + address + " потеряна";
  if (state == LinkState::Open && (before == LinkState::Lost || before == LinkState::WaitingToReopen))
    return "Порт " + address + " открыт снова";
  return std::nullopt;
}
