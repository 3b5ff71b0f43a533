/*
 * Tracks the link's settled state and gives a log note only when the link drops out of Open or
 * comes back to Open from Lost or WaitingToReopen.
 */
#include "serial/LinkNotes.h"

#include <utility>

#include "core/Translate.h"
#include "serial/SerialLink.h"

std::optional<std::string> LinkNoteTaker::note(LinkState state, const std::string& address) {
  // Opening does not update m_settled. So Lost, Opening, Open still compares Lost with Open and
  // gives the reopen note.
  if (state == LinkState::Opening) return std::nullopt;
  const LinkState before = std::exchange(m_settled, state);
  if (before == LinkState::Open && (state == LinkState::Lost || state == LinkState::WaitingToReopen))
    return fillIn(translateText("LinkNotes", "Связь с портом %1 потеряна"), {address});
  if (state == LinkState::Open && (before == LinkState::Lost || before == LinkState::WaitingToReopen))
    return fillIn(translateText("LinkNotes", "Порт %1 открыт снова"), {address});
  return std::nullopt;
}
