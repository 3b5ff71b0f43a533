#include "transmit/LineActions.h"

namespace {

// The most digits a millisecond count may be written with.
constexpr size_t kMaxDigits = 6;

// The digits of a millisecond count in [min, max]: decimal, no sign, no
// spaces; leading zeros are allowed, but no more digits than that.
std::optional<int> millisecondsOf(std::string_view digits, int min, int max) {
  if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<LineAction> actionNamed(std::string_view inside, int breakMs) {
  using Kind = LineAction::Kind;
  if (inside == "DTR=0" || inside == "DTR=1") return LineAction{Kind::Dtr, inside.back() - '0'};
  if (inside == "RTS=0" || inside == "RTS=1") return LineAction{Kind::Rts, inside.back() - '0'};
  if (inside == "BREAK") return LineAction{Kind::Break, breakMs};
  constexpr std::string_view kBreak = "BREAK=";
  constexpr std::string_view kWait = "WAIT=";
  if (inside.starts_with(kBreak)) {
    if (auto ms = millisecondsOf(inside.substr(kBreak.size()), 1, LineAction::kMaxBreakMs))
      return LineAction{Kind::Break, *ms};
  }
  if (inside.starts_with(kWait)) {
    if (auto ms = millisecondsOf(inside.substr(kWait.size()), 0, LineAction::kMaxWaitMs))
      return LineAction{Kind::Wait, *ms};
  }
  return std::nullopt;
}

}  // namespace

std::optional<LineAction> lineActionAt(std::string_view text, int breakMs, size_t* length) {
  if (text.empty() || text.front() != '[') return std::nullopt;
  // The longest form is "[BREAK=" with all its digits and "]": a line of
  // brackets never closed is cut in one pass, however long.
  constexpr size_t kLongestForm = 1 + 6 + kMaxDigits + 1;
  const size_t close = text.substr(0, kLongestForm).find(']');
  if (close == std::string_view::npos) return std::nullopt;
  std::optional<LineAction> action = actionNamed(text.substr(1, close - 1), breakMs);
  if (action && length) *length = close + 1;
  return action;
}

std::vector<CommandPiece> splitCommand(std::string_view command, int breakMs) {
  std::vector<CommandPiece> pieces;
  size_t textStart = 0;
  const auto endText = [&](size_t end) {
    if (end > textStart) pieces.push_back({textStart, end - textStart, std::nullopt});
  };
  for (size_t p = command.find('['); p != std::string_view::npos; p = command.find('[', p)) {
    size_t length = 0;
    const std::optional<LineAction> action = lineActionAt(command.substr(p), breakMs, &length);
    if (!action) {
      ++p;
      continue;
    }
    endText(p);
    pieces.push_back({p, length, action});
    p += length;
    textStart = p;
  }
  endText(command.size());
  return pieces;
}
