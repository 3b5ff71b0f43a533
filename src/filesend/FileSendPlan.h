#pragma once
// FileSendPlan: how the bytes of a file go to the port writer, without the
// toolkit. The controller reads the file a piece at a time and hands each
// piece here; the plan cuts it into the writer's steps (runs of bytes and
// [WAIT] steps between them) and says how much of the piece it took, so the
// rest waits for the next refill. Never more than one window of the file is
// queued at a time: the controller refills when the writer has drained.
//
// Pacing, all optional:
//  - a delay after each character (0..1000 ms): every byte is followed by
//    a wait;
//  - a delay after each line end (0..10 000 ms): a wait after every LF
//    (a CR LF pair ends its line at the LF), added to the character's own;
//  - line by line after each answer: one line (up to and with its LF) is
//    taken at a time, and the next waits until the device has answered it,
//    as a command file does in "После ответа". A line longer than the
//    window goes out in windows, and only its last one waits.
// The writer carries a wait out once the bytes before it have left the
// line, so a delay is the quiet time between characters on the wire.
//
// FileProgress is the arithmetic of the progress bar: the share sent, the
// rate since the start and the time left at that rate.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transmit/CommandEncoder.h"

struct FilePacing {
  static constexpr int kMaxCharDelayMs = 1000;
  static constexpr int kMaxLineDelayMs = 10000;

  int charDelayMs = 0;
  int lineDelayMs = 0;
  bool afterAnswer = false;

  bool operator==(const FilePacing&) const = default;
};

class FileSendPlan {
 public:
  // The most bytes of the file the writer holds at a time, unpaced.
  static constexpr size_t kWindowBytes = 256 * 1024;
  // Paced: the most characters queued at a time (each with its wait).
  static constexpr size_t kPacedWindowBytes = 64;

  struct Cut {
    std::vector<SendStep> steps;
    // Bytes of the piece the steps carry, from its start.
    size_t taken = 0;
    // The last step ends a line that waits for the device's answer.
    bool awaitsAnswer = false;

    bool operator==(const Cut&) const = default;
  };

  // Delays outside their range are clamped.
  explicit FileSendPlan(FilePacing pacing);

  const FilePacing& pacing() const { return m_pacing; }
  // How many bytes of the file one refill reads.
  size_t windowBytes() const;
  // The steps for the start of `piece` (the next bytes of the file, a
  // whole window of them unless `fileEndsHere`: the piece runs to the end
  // of the file): at most one window, and with "after each answer" at most
  // one line; the file's last line needs no line end. An empty piece gives
  // no steps.
  Cut cut(std::string_view piece, bool fileEndsHere) const;

 private:
  FilePacing m_pacing;
};

struct FileProgress {
  long long sent = 0;
  long long total = 0;
  // 0..1000, tenths of a percent: the bar's value.
  int permille = 0;
  // Bytes a second since the start; none before any time has passed.
  std::optional<long long> bytesPerSecond;
  // Whole seconds left at that rate, rounded up; none without a rate, or
  // while nothing has gone out yet.
  std::optional<long long> secondsLeft;

  bool operator==(const FileProgress&) const = default;
};

// How the log shows bytes of the file in HEX: the pairs, "0D 0A 41".
std::string hexEcho(std::string_view bytes);

// `elapsedMs`: since the transfer started.
FileProgress fileProgress(long long sent, long long total, long long elapsedMs);
