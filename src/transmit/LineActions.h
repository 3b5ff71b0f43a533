#pragma once
// LineActions: what a command may ask of the line besides bytes. Written in
// the command as one of these exact forms (upper case, no spaces):
//
//   [DTR=0] [DTR=1] [RTS=0] [RTS=1]  drop or raise the line
//   [BREAK]                          a break of the length the user set
//   [BREAK=ms]                       a break of 1..10 000 ms
//   [WAIT=ms]                        the line stays quiet 0..60 000 ms
//
// Each acts at its place in the command, after the bytes before it have
// left the line. Anything else in brackets is text and goes out as such:
// "[DTR=2]", "[dtr=1]", "[WAIT=]", "[BREAK=0]", "[WAIT= 5]". Case matters,
// as it does for the checksum templates of the tail, so that a protocol's
// own bracketed text is never taken for an action by accident.
//
// splitCommand() is a pure function: it cuts a command into its text and its
// actions, in order, and knows nothing of the output mode.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// What a bare [BREAK] stands for until the user sets another length.
inline constexpr int kDefaultBreakMs = 250;

struct LineAction {
  enum class Kind : unsigned char { Dtr, Rts, Break, Wait };
  static constexpr int kMaxBreakMs = 10000;
  // A minute: a longer pause is a job for the period mode.
  static constexpr int kMaxWaitMs = 60000;

  Kind kind = Kind::Wait;
  // DTR, RTS: 1 raises the line, 0 drops it; BREAK, WAIT: milliseconds.
  int value = 0;

  // Changes the line (as opposed to a wait).
  bool changesLine() const { return kind != Kind::Wait; }
  bool operator==(const LineAction&) const = default;
};

// One piece of a command: a run of text (offset and length in the command)
// or an action.
struct CommandPiece {
  size_t offset = 0;
  size_t length = 0;
  std::optional<LineAction> action;

  bool operator==(const CommandPiece&) const = default;
};

// The action written at the start of `text`, and how many characters it
// takes; none when `text` does not start with one of the forms.
// `breakMs` is the length a bare [BREAK] stands for.
std::optional<LineAction> lineActionAt(std::string_view text, int breakMs, size_t* length = nullptr);

// The command cut at its actions: text pieces (never empty) and actions in
// the order written. A command without actions is one text piece (none
// when it is empty).
std::vector<CommandPiece> splitCommand(std::string_view command, int breakMs);
