/*
 * Stores each log line in one of three compact forms and turns it back into text on reading.
 * stored() chooses the form, text() and length() decode it, and every change keeps at least one
 * line so back() is always valid. extendLast re-stores the whole line, so its form can change as
 * text arrives.
 */
#include "ui/LogLines.h"

#include <iterator>

#include "core/HexPairs.h"

namespace {

// A shorter run of pairs saves too little to be worth spelling out again.
constexpr qsizetype kShortestHexRun = 8;

// The caller guarantees at + 1 is inside the text.
bool isPair(QStringView text, qsizetype at) {
  return hexpairs::digitValue(text[at].unicode()) >= 0 && hexpairs::digitValue(text[at + 1].unicode()) >= 0;
}

bool isLatin1(QStringView text) {
  // Over the whole line without an early way out, so that it runs as one
  // vector loop.
  char16_t high = 0;
  // The OR of all code units stays below 0x100 only if every unit does.
  for (const QChar c : text) high |= c.unicode();
  return high < 0x100;
}

void appendLatin1(std::string& out, QStringView text) {
  const std::size_t start = out.size();
  // Sized once, then filled through the pointer, one byte per character.
  out.resize(start + static_cast<std::size_t>(text.size()));
  char* to = out.data() + start;
  for (const QChar c : text) *to++ = static_cast<char>(c.unicode());
}

}  // namespace

// The one empty line keeps the at-least-one-line rule from the start.
LogLines::LogLines() {
  m_lines.emplace_back();
}

LogLines::Line LogLines::stored(QStringView text) {
  Line line;
  // The run of pairs that ends the line, found from its end backwards.
  const qsizetype size = text.size();
  // Example "AB 01 02": a pair at 6, then a space and a pair at 3, then at 0, giving runStart 0
  // and 3 pairs.
  qsizetype runStart = size;
  qsizetype pairs = 0;
  if (size >= 2 && isPair(text, size - 2)) {
    runStart = size - 2;
    pairs = 1;
    while (runStart >= 3 && text[runStart - 1] == u' ' && isPair(text, runStart - 3)) {
      runStart -= 3;
      ++pairs;
    }
  }
  const QStringView before = text.first(runStart);
  // prefix is an unsigned short, hence the 0xFFFF limit; the text before the run must be Latin-1
  // to fit one byte per character.
  if (pairs >= kShortestHexRun && runStart <= 0xFFFF && isLatin1(before)) {
    line.kind = Kind::Hex;
    line.prefix = static_cast<unsigned short>(runStart);
    line.data.reserve(static_cast<std::size_t>(runStart + pairs));
    appendLatin1(line.data, before);
    // Steps of 3 cover a pair and its space; "FF" gives 15 * 16 + 15 = 255.
    for (qsizetype at = runStart; at < size; at += 3)
      line.data += static_cast<char>(hexpairs::digitValue(text[at].unicode()) * 16 +
                                     hexpairs::digitValue(text[at + 1].unicode()));
  } else if (isLatin1(text)) {
    appendLatin1(line.data, text);
  } else {
    // Raw code units, two bytes each.
    line.kind = Kind::Utf16;
    line.data.assign(reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(size) * 2);
  }
  return line;
}

QString LogLines::text(int index) const {
  const Line& line = m_lines[static_cast<std::size_t>(index)];
  switch (line.kind) {
    case Kind::Latin1:
      return QString::fromLatin1(line.data.data(), static_cast<qsizetype>(line.data.size()));
    case Kind::Utf16:
      return QString(reinterpret_cast<const QChar*>(line.data.data()),
                     static_cast<qsizetype>(line.data.size() / 2));
    case Kind::Hex:
      break;
  }
  // The prefix bytes widen back to characters; each data byte then becomes its pair from the
  // table, with pair[2] as separator.
  QString text(length(index), Qt::Uninitialized);
  QChar* out = text.data();
  for (std::size_t i = 0; i < line.prefix; ++i) *out++ = QChar(static_cast<unsigned char>(line.data[i]));
  for (std::size_t i = line.prefix; i < line.data.size(); ++i) {
    const auto& pair = hexpairs::kTable.text[static_cast<unsigned char>(line.data[i])];
    *out++ = QLatin1Char(pair[0]);
    *out++ = QLatin1Char(pair[1]);
    // No separator after the last pair.
    if (i + 1 < line.data.size()) *out++ = QLatin1Char(pair[2]);
  }
  return text;
}

int LogLines::length(int index) const {
  const Line& line = m_lines[static_cast<std::size_t>(index)];
  const int size = static_cast<int>(line.data.size());
  switch (line.kind) {
    case Kind::Latin1:
      return size;
    case Kind::Utf16:
      return size / 2;
    case Kind::Hex:
      break;
  }
  // Three characters per byte minus the missing final space: prefix 2 with 8 bytes gives 2 + 24 -
  // 1 = 25.
  return line.prefix + 3 * (size - line.prefix) - 1;
}

void LogLines::append(QStringView line, LineTone tone) {
  m_lines.push_back(stored(line));
  m_lines.back().tone = tone;
}

void LogLines::prepend(LogLines&& head) {
  m_lines.insert(m_lines.begin(), std::make_move_iterator(head.m_lines.begin()),
                 std::make_move_iterator(head.m_lines.end()));
  // Leaves head with one empty line, still usable.
  head.clear();
}

void LogLines::extendLast(QStringView text) {
  if (text.isEmpty()) return;
  // stored() returns a Plain line, so the tone is saved and put back.
  const LineTone kept = m_lines.back().tone;
  if (lastIsEmpty())
    m_lines.back() = stored(text);
  else
    m_lines.back() = stored(QString(this->text(count() - 1)).append(text));
  m_lines.back().tone = kept;
}

void LogLines::clear() {
  // One empty line, never none.
  m_lines.assign(1, Line());
}

std::size_t LogLines::storedBytes() const {
  std::size_t bytes = 0;
  // Only the data strings count, not the vector or the Line structs.
  for (const Line& line : m_lines) bytes += line.data.size();
  return bytes;
}
