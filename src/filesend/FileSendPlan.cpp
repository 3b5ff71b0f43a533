/*
 * Turns the next piece of a file into the port writer's steps according to the pacing, works out
 * the progress bar's figures, and spells bytes as hex pairs for the log. `cut` takes at most one
 * window, or one line with "after each answer", and reports how much it took so the caller keeps
 * the rest for its next call.
 */
#include "filesend/FileSendPlan.h"

#include <algorithm>

#include "core/HexPairs.h"

FileSendPlan::FileSendPlan(FilePacing pacing) : m_pacing(pacing) {
  // Out-of-range delays are clamped, not refused: a character delay of 5000 becomes 1000, and a
  // negative one becomes 0.
  m_pacing.charDelayMs = std::clamp(m_pacing.charDelayMs, 0, FilePacing::kMaxCharDelayMs);
  m_pacing.lineDelayMs = std::clamp(m_pacing.lineDelayMs, 0, FilePacing::kMaxLineDelayMs);
}

size_t FileSendPlan::windowBytes() const {
  // Paced sending queues only 64 characters, since each one carries its own wait step.
  return m_pacing.charDelayMs > 0 ? kPacedWindowBytes : kWindowBytes;
}

FileSendPlan::Cut FileSendPlan::cut(std::string_view piece, bool fileEndsHere) const {
  Cut out;
  std::string_view window = piece.substr(0, windowBytes());
  // Only the first line is taken: for the piece "AT\nOK\n" the window is "AT\n", taken is 3, and
  // it awaits an answer.
  if (m_pacing.afterAnswer) {
    const size_t lineEnd = window.find('\n');
    if (lineEnd != std::string_view::npos) {
      window = window.substr(0, lineEnd + 1);
      out.awaitsAnswer = true;
    } else if (fileEndsHere && !window.empty() && window.size() == piece.size()) {
      // The file's last line, without a line end: it is a line all the same.
      out.awaitsAnswer = true;
    }
  }
  // Set before the empty check, so an empty piece gives taken 0 and no steps.
  out.taken = window.size();
  if (window.empty()) return out;

  const auto run = [&](std::string_view bytes) { out.steps.push_back({std::string(bytes), std::nullopt}); };
  const auto wait = [&](int ms) { out.steps.push_back({{}, LineAction{LineAction::Kind::Wait, ms}}); };
  if (m_pacing.charDelayMs > 0) {
    for (const char c : window) {
      run(std::string_view(&c, 1));
      // The LF's wait adds both delays: with 10 ms per character and 100 ms per line, it is 110
      // ms.
      wait(m_pacing.charDelayMs + (c == '\n' ? m_pacing.lineDelayMs : 0));
    }
    return out;
  }
  if (m_pacing.lineDelayMs <= 0) {
    run(window);
    return out;
  }
  // A wait after each line end, the bytes between in one run.
  while (!window.empty()) {
    // For "a\nb" with a 50 ms line delay, this gives a run of "a\n", a wait of 50, and a run of
    // "b".
    const size_t lineEnd = window.find('\n');
    if (lineEnd == std::string_view::npos) {
      run(window);
      break;
    }
    run(window.substr(0, lineEnd + 1));
    wait(m_pacing.lineDelayMs);
    window.remove_prefix(lineEnd + 1);
  }
  return out;
}

FileProgress fileProgress(long long sent, long long total, long long elapsedMs) {
  FileProgress p;
  p.total = std::max(total, 0LL);
  p.sent = std::clamp(sent, 0LL, p.total);
  // A total of 0 counts as all done (1000). 512 of 2048 bytes gives 250.
  p.permille = p.total > 0 ? static_cast<int>(p.sent * 1000 / p.total) : 1000;
  if (elapsedMs > 0) {
    p.bytesPerSecond = p.sent * 1000 / elapsedMs;
    if (p.sent > 0) {
      const long long left = p.total - p.sent;
      // left / (sent / elapsed), in whole seconds rounded up.
      const long long leftMs = left * elapsedMs / p.sent;
      p.secondsLeft = (leftMs + 999) / 1000;
    }
  }
  return p;
}

std::string hexEcho(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 3);
  // Each byte takes three characters of the table entry, and the last character of the whole text
  // is then dropped.
  for (const char c : bytes) text.append(hexpairs::kTable.text[static_cast<unsigned char>(c)].data(), 3);
  if (!text.empty()) text.pop_back();
  return text;
}
