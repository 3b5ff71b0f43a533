#pragma once
// LogLines: the lines of the live log, kept small. The log holds up to the
// 10000 lines the housekeeping clear allows (more with earlier lines
// brought back from the journal), and a HEX entry of a full
// packet is one line of 4500 characters, so how a line is stored decides
// the program's size:
// - a run of HEX byte pairs ("01 02 FF", upper-case digits, one space
//   between pairs) is kept as the bytes it spells, one byte for three
//   characters, and spelt out again when the line is read;
// - other text whose characters all fit in one byte (Latin-1) is kept at one
//   byte a character; anything else as UTF-16.
// Reading a line gives back exactly the text that was stored. Lines are
// appended, put before the first (earlier lines of the log brought back),
// or all dropped; the last line can be extended (a text view appends to its
// last line). There is always at least one line. Each line
// also has a tone: whether the program sent it (the log colours sent lines
// apart from received ones).
// Used by LogWindow; no widget here.

#include <QString>
#include <QStringView>
#include <string>
#include <vector>

#include "ui/LineTone.h"

class LogLines {
 public:
  LogLines();

  int count() const { return static_cast<int>(m_lines.size()); }
  QString text(int index) const;
  int length(int index) const;
  bool lastIsEmpty() const { return length(count() - 1) == 0; }
  LineTone tone(int index) const { return m_lines[static_cast<std::size_t>(index)].tone; }

  // Adds a line at the end.
  void append(QStringView line, LineTone tone = LineTone::Plain);
  // Puts all of `head`'s lines before the first line.
  void prepend(LogLines&& head);
  // Adds text to the end of the last line; its tone stays.
  void extendLast(QStringView text);
  void setTone(int index, LineTone tone) { m_lines[static_cast<std::size_t>(index)].tone = tone; }
  // Leaves one empty line.
  void clear();

  // The bytes held for the lines, without the fixed cost of each line.
  std::size_t storedBytes() const;

 private:
  enum class Kind : unsigned char { Latin1, Utf16, Hex };
  struct Line {
    // Latin1: the characters; Utf16: the code units; Hex: the text before
    // the run (Latin-1) followed by the run's bytes.
    std::string data;
    Kind kind = Kind::Latin1;
    LineTone tone = LineTone::Plain;
    unsigned short prefix = 0;  // Hex: characters before the run
  };

  static Line stored(QStringView text);

  std::vector<Line> m_lines;
};
