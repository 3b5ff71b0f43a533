/*
 * LinkNoteTaker is fed the link's states one by one and gives back a note only when an open link
 * is lost and when it opens again after a loss. A connect and disconnect by the user, a failed
 * connect and failed reopen attempts give none. A taker keeps what it saw between calls, so each
 * case gets its own.
 */
#include "serial/LinkNotes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "serial/SerialLink.h"

namespace {

TEST(LinkNotes, NoteADropOutAndAReopenOnlyAsTheyHappen) {
  using S = LinkState;
  struct Case {
    const char* what;
    std::vector<S> states;
    std::vector<std::string> notes;
  };
  const std::string lost = "Связь с портом /dev/ttyUSB0 потеряна";
  const std::string back = "Порт /dev/ttyUSB0 открыт снова";
  const Case cases[] = {
      {"the user connects and disconnects", {S::Opening, S::Open, S::Closed}, {}},
      {"a failed connect", {S::Opening, S::Closed}, {}},
      {"lost with nobody to reopen", {S::Opening, S::Open, S::Lost}, {lost}},
      {"lost, failed reopens, back",
       {S::Opening, S::Open, S::Lost, S::Opening, S::WaitingToReopen, S::Opening, S::WaitingToReopen,
        S::Opening, S::Open},
       {lost, back}},
      {"lost twice",
       {S::Open, S::Lost, S::Opening, S::Open, S::Lost, S::Opening, S::Open},
       {lost, back, lost, back}},
      {"the user disconnects while it waits to reopen",
       {S::Open, S::Lost, S::WaitingToReopen, S::Closed},
       {lost}},
  };
  for (const Case& c : cases) {
    // A fresh taker per case, so a loss seen in one case cannot turn the first open of the next
    // into a reopen note.
    LinkNoteTaker taker;
    std::vector<std::string> notes;
    for (S state : c.states) {
      if (std::optional<std::string> note = taker.note(state, "/dev/ttyUSB0")) notes.push_back(*note);
    }
    EXPECT_EQ(notes, c.notes) << c.what;
  }
}

}  // namespace
