#pragma once
// PlotLines: reads the numbers a device prints, line by line, for the plot.
// PlotLineSplitter cuts received bytes into text lines (CR, LF or CR LF ends
// one), whatever the packet rules or the log's ASCII/HEX view do with them;
// a line that runs past kMaxLine bytes without an end is dropped whole.
// parsePlotLine reads one line in the forms a sketch prints for a plotter:
//   "temp:21.5 hum:40"   label:value pairs
//   "temp: 21.5, hum: 40" the value may follow the colon after a space
//   "1.5 2 -3e2"          plain numbers, named by their column ("1", "2", ...)
// Fields are separated by spaces, commas or tabs. A number is
// [+-]digits[.digits][e[+-]digits] (a leading or trailing dot is allowed);
// anything else in a value's place is skipped, never guessed, and a plain
// number keeps its column however many fields before it were skipped.
// Toolkit-free; called by the plot's controller with the received bytes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct PlotField {
  std::string name;
  double value = 0;
  bool operator==(const PlotField&) const = default;
};

// True and the value when `text` is a whole, finite number in the form above.
bool parsePlotNumber(std::string_view text, double& value);

// The fields of one line (without its line end); empty when it holds no number.
std::vector<PlotField> parsePlotLine(std::string_view line);

class PlotLineSplitter {
 public:
  static constexpr size_t kMaxLine = 4096;
  using LineSink = std::function<void(std::string_view line)>;

  // Hands every line that `bytes` completes to `sink`; the rest waits for
  // the next call.
  void feed(std::string_view bytes, const LineSink& sink);
  void reset();

 private:
  std::string m_line;
  bool m_lastWasCr = false;
  bool m_overlong = false;
};
