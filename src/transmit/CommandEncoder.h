#pragma once
// CommandEncoder: a command and its tail on their way to the port, with the
// line actions written in the command (LineActions.h) kept in their place.
// The result is the steps the port writer carries out in order: runs of
// bytes, and the actions between them.
//
// The bytes follow the payload notation (PayloadEncoder): the command's
// text goes out literally in ASCII mode, the tail with its escapes; in HEX
// mode the actions are taken out before the digits are read, each with the
// spaces right beside it, and every run of text between two actions is read
// by the pair rule from its own start ("01 02 [DTR=1] 03" is 01 02, DTR, 03).
// The tail ends the command's bytes: it follows its last run of text, before
// any action after that ("ATZ[DTR=0]" sends ATZ and the tail, then drops
// DTR). The
// checksum templates of the tail cover the bytes of the command only, never
// the text of its actions. A command that is nothing but actions has no
// bytes of its own and, as an empty line, sends no tail.
//
// A command without actions encodes exactly as encodePayload() does.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "receive/OutputMode.h"
#include "transmit/LineActions.h"

// One step of a send: a run of bytes, or (with `action`) an action.
struct SendStep {
  std::string bytes;
  std::optional<LineAction> action;

  bool operator==(const SendStep&) const = default;
};

struct EncodedCommand {
  std::vector<SendStep> steps;
  // Every byte of the steps in order: what the send counts.
  std::string bytes;
  // What the log shows: the command as typed and its tail (ASCII: the
  // tail's escapes decoded; HEX: as typed).
  std::string echo;
  // HEX: where (from 0, in the command and its tail as typed) the first
  // character on a digit position stands that is neither a digit nor a
  // space. Nothing may be sent then, and there are no steps.
  std::optional<size_t> unreadableAt;
};

// `typedTail`: the tail as typed, its templates not yet replaced;
// `breakMs`: what a bare [BREAK] stands for.
EncodedCommand encodeCommand(std::string_view line, std::string_view typedTail, OutputMode mode, int breakMs);
