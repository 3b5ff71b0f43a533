#pragma once
// LineText: the text encoding of the line, without the toolkit. What goes
// out on the wire and what comes in is Windows-1251 (one byte a character,
// the program's own text) or UTF-8; this turns the line's bytes into text
// the log can show and the program's text into the line's bytes.
//
// Utf8Decoder reads what the device sends as UTF-8, packet after packet: it
// writes well-formed UTF-8, each ill-formed piece (a byte no character
// starts or continues with, an overlong form, a surrogate, a sequence cut
// short by a byte that does not continue it) replaced by U+FFFD, one for
// each longest piece that could have begun a character. A character cut by
// the end of a packet is held and comes out whole, once, at the start of the
// next packet's text; finish() says the held bytes will not be completed.
// The bytes themselves are never changed: this only spells them.
// ASCII runs are copied eight bytes at a time.

#include <cstddef>
#include <string>
#include <string_view>

enum class LineEncoding : unsigned char { Cp1251, Utf8 };

namespace linetext {

// U+FFFD in UTF-8.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

class Utf8Decoder {
 public:
  // Appends the text of `bytes` to `out`, after the character held from the
  // call before when these bytes complete it (else U+FFFD for what was
  // held); a character these bytes begin but do not end is held.
  void decode(std::string_view bytes, std::string& out);
  // What is held can no longer be completed: U+FFFD for it, if anything.
  void finish(std::string& out);
  // Forgets what is held.
  void reset() { m_held = 0; }
  bool holding() const { return m_held != 0; }

 private:
  char m_bytes[4] = {};
  std::size_t m_held = 0;                     // bytes of an unfinished character held
  std::size_t m_need = 0;                     // continuation bytes it still needs
  unsigned char m_low = 0x80, m_high = 0xBF;  // the range of the next one
};

// Well-formed UTF-8 of `bytes` appended to `out`, with nothing held: a
// character cut at the end is U+FFFD.
void appendUtf8(std::string& out, std::string_view bytes);

// The program's own Windows-1251 text (a stored macro, a notice) as the
// line's bytes.
std::string fromCp1251(std::string_view cp1251, LineEncoding encoding);
// UTF-8 text (a command file written as UTF-8) as the line's bytes; in
// Windows-1251 a character it has no code for becomes kNoCode, as the
// toolkit's encoder writes it.
std::string fromUtf8(std::string_view utf8, LineEncoding encoding);
// The line's bytes as the program's Windows-1251 text (a line kept in the
// history): the same substitute for a character the code page lacks.
std::string toCp1251(std::string_view line, LineEncoding encoding);
// The line's bytes as UTF-8 (ill-formed pieces as U+FFFD).
std::string toUtf8(std::string_view line, LineEncoding encoding);
// Text of the one encoding as bytes of the other (or as it is).
std::string convert(std::string_view text, LineEncoding from, LineEncoding to);

// The encoding a text file (a command file) was written in: UTF-8 when
// all its lines are well-formed UTF-8 and one has a byte past ASCII (text
// in Windows-1251 almost never is), else Windows-1251.
template <typename Lines>
LineEncoding encodingOf(const Lines& lines);
bool isWellFormedUtf8(std::string_view text);
bool hasNonAscii(std::string_view text);
// EF BB BF, which an editor may put at the start of a UTF-8 file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline constexpr char kNoCode = '\x1A';

// The setting's words in the INI, in the order of the enum.
inline constexpr std::string_view kWords[] = {"windows-1251", "utf-8"};

template <typename Lines>
LineEncoding encodingOf(const Lines& lines) {
  bool beyondAscii = false;
  for (const auto& line : lines) {
    if (!isWellFormedUtf8(line)) return LineEncoding::Cp1251;
    beyondAscii = beyondAscii || hasNonAscii(line);
  }
  return beyondAscii ? LineEncoding::Utf8 : LineEncoding::Cp1251;
}

}  // namespace linetext
