#pragma once
// ToolReport: what a transfer tool of lrzsz says on its standard error, read
// as it comes, without the toolkit. The tools redraw their progress on one
// line with carriage returns, so the text is cut at CR and LF alike.
//
// The lines they write (verbose):
//   "Sending: image.bin"                           a file starts (sb, sz)
//   "Receiving: image.bin"                         a file starts (rb, rz)
//   "Xmodem sectors/kbytes sent:  16/ 2k"          sx: 128-byte sectors
//   "Ymodem sectors/kbytes sent:  16/ 2k"          sb
//   "Bytes Sent:  10240/ 200000   BPS:73305 ETA 00:02"   sz
//   "Bytes received:  10240/ 200000   BPS:75575 ETA 00:02"  rz, rb at the end
//   "Bytes received:  200064   BPS:195401"         rx at the end
//   "Transfer complete" / "Transfer incomplete"    the result
// and, when something goes wrong, lines such as "Retry 0: Timeout on sector
// ACK" or "sx: cannot open f: No such file or directory": the reason.
// Greetings, block counts, settings and the ZMODEM frames the tools print
// for their own debugging are left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ToolLine {
  enum class Kind {
    Nothing,     // blank, or nothing the user needs
    Progress,    // `bytes` of the file are through, of `total` when told
    File,        // a file starts: `text` is its name (empty: the batch ends)
    Complete,    // the tool says the transfer is complete
    Incomplete,  // ... or that it is not
    Message,     // anything else: a retry, an error; `text`
  };
  Kind kind = Kind::Nothing;
  long long bytes = 0;
  std::optional<long long> total;
  std::string text;

  bool operator==(const ToolLine&) const = default;
};

// One line, without its line end.
ToolLine parseToolLine(std::string_view line);

class ToolReport {
 public:
  // Messages kept for the reason of a failure.
  static constexpr size_t kReasonLines = 2;

  // The next piece of the tool's standard error.
  void feed(std::string_view text);
  // The tool has ended: a last line without a line end counts too.
  void finish();

  // Bytes of the file under way the tool says are through (0 before any).
  long long bytes() const { return m_bytes; }
  // That file's size, where the tool tells it.
  std::optional<long long> total() const { return m_total; }
  // The files in the order they started.
  const std::vector<std::string>& files() const { return m_files; }
  bool complete() const { return m_complete; }
  // The last messages, oldest first, joined by "; "; empty when none.
  std::string reason() const;

 private:
  void take(const ToolLine& line);

  std::string m_partial;
  long long m_bytes = 0;
  std::optional<long long> m_total;
  std::vector<std::string> m_files;
  std::vector<std::string> m_messages;
  bool m_batchEnded = false;
  bool m_complete = false;
};
