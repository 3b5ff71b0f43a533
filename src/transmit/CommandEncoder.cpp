#include "transmit/CommandEncoder.h"

#include "transmit/ChecksumTemplates.h"
#include "transmit/PayloadEncoder.h"

namespace {

// A run of the command's text, where it starts in the command.
struct TextRun {
  size_t offset = 0;
  std::string_view text;
};

void addBytes(EncodedCommand& out, std::string_view bytes) {
  if (bytes.empty()) return;
  if (out.steps.empty() || out.steps.back().action) out.steps.push_back({});
  out.steps.back().bytes.append(bytes);
  out.bytes.append(bytes);
}

// HEX: the spaces beside an action go with it.
TextRun trimmed(TextRun run, bool afterAction, bool beforeAction) {
  while (afterAction && !run.text.empty() && run.text.front() == ' ') {
    run.text.remove_prefix(1);
    ++run.offset;
  }
  while (beforeAction && !run.text.empty() && run.text.back() == ' ') run.text.remove_suffix(1);
  return run;
}

// HEX: the whole pairs of every run, written so the pair rule reads them
// again from one text, for the checksums.
std::string hexData(const std::vector<TextRun>& runs) {
  std::string data;
  for (const TextRun& run : runs) {
    for (size_t p = 0; p + 1 < run.text.size(); p += 3) {
      data += run.text[p];
      data += run.text[p + 1];
      data += ' ';
    }
  }
  return data;
}

}  // namespace

EncodedCommand encodeCommand(std::string_view line, std::string_view typedTail, OutputMode mode,
                             int breakMs) {
  const std::vector<CommandPiece> pieces = splitCommand(line, breakMs);
  const bool hasActions = [&] {
    for (const CommandPiece& piece : pieces)
      if (piece.action) return true;
    return false;
  }();
  EncodedCommand out;
  if (!hasActions) {
    EncodedPayload payload = encodePayload(line, ConvAddStr(typedTail, line, mode), mode);
    out.unreadableAt = payload.unreadableAt;
    out.echo = std::move(payload.echo);
    if (!out.unreadableAt) addBytes(out, payload.bytes);
    return out;
  }

  const bool hex = mode == OutputMode::Hex;
  // The text runs, each beside the pieces around it.
  std::vector<TextRun> runs;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].action) continue;
    TextRun run{pieces[i].offset, line.substr(pieces[i].offset, pieces[i].length)};
    if (hex) run = trimmed(run, i > 0, i + 1 < pieces.size());
    runs.push_back(run);
  }
  std::string data;
  if (hex) {
    data = hexData(runs);
  } else {
    for (const TextRun& run : runs) data.append(run.text);
  }
  // The tail ends the command's last run of bytes, before any action
  // after it, and is never sent on its own.
  size_t tailRun = runs.size();
  for (size_t r = 0; r < runs.size(); ++r)
    if (!runs[r].text.empty()) tailRun = r;
  const std::string tail = tailRun < runs.size() ? ConvAddStr(typedTail, data, mode) : std::string();

  // HEX: a run that does not encode stops the whole command.
  size_t run = 0;
  for (size_t i = 0; i < pieces.size() && !out.unreadableAt; ++i) {
    if (pieces[i].action) {
      out.steps.push_back({{}, pieces[i].action});
      continue;
    }
    const TextRun& text = runs[run];
    const std::string_view runTail = run++ == tailRun ? std::string_view(tail) : std::string_view();
    EncodedPayload payload = encodePayload(text.text, runTail, mode);
    if (payload.unreadableAt) {
      const size_t at = *payload.unreadableAt;
      // Where it stands as typed: in the command, or in the tail after it.
      out.unreadableAt = at < text.text.size() ? text.offset + at : line.size() + (at - text.text.size());
    }
    addBytes(out, payload.bytes);
  }
  if (hex) {
    out.echo.assign(line).append(tail);
  } else {
    // The command as typed, its tail as it goes out.
    out.echo.assign(line).append(encodePayload({}, tail, mode).bytes);
  }
  if (out.unreadableAt) {
    out.steps.clear();
    out.bytes.clear();
  }
  return out;
}
