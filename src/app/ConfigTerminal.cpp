#include "app/ConfigTerminal.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

#include "assist/Appearance.h"
#include "platform/DamagedFile.h"
#include "records/RecordCodec.h"

namespace ConfigTerminal {

namespace {

using RecordCodec::ShortString;

// How a field is coded in the record.
enum class Kind {
  Text,    // short string
  Item,    // a list's item index in one byte; none, or one the byte cannot hold, is kNoItem
  Byte,    // a small number in one byte
  Flag,    // one byte, any non-zero value true
  Int32,   // signed, four bytes
  Colour,  // StoredColour, four bytes
};

// What a stored number must lie in; outside it the design value takes its place.
struct Range {
  std::int32_t least;
  std::int32_t most;
  std::int32_t fallback;
};

// One field: where it lies, how it is coded, the member it fills and the
// range its value must keep. Exactly one member pointer is set, the one the
// kind uses.
struct Field {
  std::size_t offset = 0;
  Kind kind = Kind::Byte;
  std::size_t capacity = 0;  // Text
  bool endsAtZero = false;   // Text: a zero byte ends it early
  std::string TerminalSettings::*text = nullptr;
  int TerminalSettings::*number = nullptr;
  bool TerminalSettings::*flag = nullptr;
  StoredColour TerminalSettings::*colour = nullptr;
  std::optional<Range> range;

  constexpr std::size_t size() const {
    if (kind == Kind::Text) return 1 + capacity;
    return kind == Kind::Int32 || kind == Kind::Colour ? 4 : 1;
  }
};

static_assert(std::is_same_v<std::int32_t, int>, "the int32 fields share the number member");

constexpr Field field(std::size_t offset, Kind kind) {
  Field f;
  f.offset = offset;
  f.kind = kind;
  return f;
}
constexpr Field textField(ShortString slot, std::string TerminalSettings::*member, bool endsAtZero = false) {
  Field f = field(slot.offset, Kind::Text);
  f.capacity = slot.capacity;
  f.endsAtZero = endsAtZero;
  f.text = member;
  return f;
}
constexpr Field numberField(std::size_t offset, Kind kind, int TerminalSettings::*member,
                            std::optional<Range> range = std::nullopt) {
  Field f = field(offset, kind);
  f.number = member;
  f.range = range;
  return f;
}
constexpr Field flagField(std::size_t offset, bool TerminalSettings::*member) {
  Field f = field(offset, Kind::Flag);
  f.flag = member;
  return f;
}
constexpr Field colourField(std::size_t offset, StoredColour TerminalSettings::*member) {
  Field f = field(offset, Kind::Colour);
  f.colour = member;
  return f;
}

constexpr int kMacroLists = 100;
constexpr std::int32_t kDesignPeriodMs = 1000;
constexpr std::int32_t kLongestPeriodMs = 99999;  // the five digits of its field

using S = TerminalSettings;

// The record, field by field in the order of the file. The gaps are the
// reserved bytes at 10, 11, 267 and 283.
constexpr std::array kFields = {
    // An older save cut a five-character name to four with a zero byte.
    textField({0, kPortNameLength}, &S::portName, true),
    numberField(6, Kind::Item, &S::baudItem),
    numberField(7, Kind::Item, &S::bitsItem),
    numberField(8, Kind::Item, &S::stopItem),
    flagField(9, &S::autoConnect),
    numberField(12, Kind::Int32, &S::rxIdleTimeoutMs, Range{0, std::numeric_limits<std::int32_t>::max(), 0}),
    textField({16, 250}, &S::filter),
    numberField(268, Kind::Int32, &S::logFontSize,
                Range{appearance::kMinFontSize, appearance::kMaxFontSize, appearance::kDesignFontSize}),
    colourField(272, &S::background),
    colourField(276, &S::text),
    flagField(280, &S::visTime),
    numberField(281, Kind::Byte, &S::outputMode),
    numberField(282, Kind::Byte, &S::sendMode),
    numberField(284, Kind::Int32, &S::periodMs, Range{0, kLongestPeriodMs, kDesignPeriodMs}),
    flagField(288, &S::sendAsReconn),
    textField({289, 250}, &S::consoleLine),
    textField({540, 250}, &S::tail),
    flagField(791, &S::namesShown),
    numberField(792, Kind::Int32, &S::currentList, Range{1, kMacroLists, 1}),
};

// In order, apart and inside the record, which ends with the last field.
constexpr bool laidOutInOrder() {
  std::size_t end = 0;
  for (const Field& f : kFields) {
    if (f.offset < end) return false;
    end = f.offset + f.size();
  }
  return end == kRecordSize;
}
static_assert(laidOutInOrder());

constexpr const Field& fieldOf(int TerminalSettings::*member) {
  for (const Field& f : kFields)
    if (f.number == member) return f;
  throw "no such field";
}

void decodeField(const Field& f, const Record& record, TerminalSettings& s) {
  switch (f.kind) {
    case Kind::Text: {
      std::string_view text = RecordCodec::readShortString(record, {f.offset, f.capacity});
      if (f.endsAtZero) text = text.substr(0, text.find('\0'));
      s.*f.text = std::string(text);
      return;
    }
    case Kind::Item:
    case Kind::Byte:
      s.*f.number = RecordCodec::readInt<std::uint8_t>(record, f.offset);
      return;
    case Kind::Flag:
      s.*f.flag = RecordCodec::readInt<std::uint8_t>(record, f.offset) != 0;
      return;
    case Kind::Int32:
      s.*f.number = RecordCodec::readInt<std::int32_t>(record, f.offset);
      return;
    case Kind::Colour:
      (s.*f.colour).value = RecordCodec::readInt<std::uint32_t>(record, f.offset);
      return;
  }
}

void encodeField(const Field& f, const TerminalSettings& s, Record& record) {
  const auto putByte = [&](int value) {
    RecordCodec::writeInt<std::uint8_t>(record, f.offset, static_cast<std::uint8_t>(value));
  };
  switch (f.kind) {
    case Kind::Text:
      RecordCodec::writeShortString(record, {f.offset, f.capacity}, s.*f.text);
      return;
    case Kind::Item: {
      const int item = s.*f.number;
      putByte(item >= 0 && item < kNoItem ? item : kNoItem);
      return;
    }
    case Kind::Byte:
      putByte(s.*f.number);
      return;
    case Kind::Flag:
      putByte(s.*f.flag ? 1 : 0);
      return;
    case Kind::Int32:
      RecordCodec::writeInt<std::int32_t>(record, f.offset, s.*f.number);
      return;
    case Kind::Colour:
      RecordCodec::writeInt<std::uint32_t>(record, f.offset, (s.*f.colour).value);
      return;
  }
}

}  // namespace

TerminalSettings decode(const Record& record) {
  TerminalSettings s;
  for (const Field& f : kFields) decodeField(f, record, s);
  return s;
}

void encode(const TerminalSettings& s, Record& record) {
  for (const Field& f : kFields) encodeField(f, s, record);
}

std::optional<TerminalSettings> parseConfigTerminal(std::string_view bytes) {
  if (bytes.size() < kRecordSize) return std::nullopt;
  Record record;
  std::copy_n(bytes.begin(), kRecordSize, record.begin());
  return decode(record);
}

TerminalSettings withinRange(TerminalSettings s) {
  for (const Field& f : kFields) {
    if (!f.range) continue;
    int& value = s.*f.number;
    if (value < f.range->least || value > f.range->most) value = f.range->fallback;
  }
  // The colours go together: text in its own background is unreadable.
  if (!appearance::readable({s.background, s.text})) {
    s.background = appearance::kDesignColours.background;
    s.text = appearance::kDesignColours.text;
  }
  return s;
}

std::int32_t checkFontSize(Record& record, std::int32_t current) {
  constexpr std::size_t kLogFontSize = fieldOf(&TerminalSettings::logFontSize).offset;
  const auto size = RecordCodec::readInt<std::int32_t>(record, kLogFontSize);
  if (appearance::fontSizeInRange(size)) return size;
  RecordCodec::writeInt<std::int32_t>(record, kLogFontSize, current);
  return current;
}

LoadResult load(FileStore& files, Record& record, const std::string& path) {
  FileRead file = files.readExact(path, kRecordSize);
  if (file.missing()) {
    const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
    FileResult made = files.writeAtomically(path, bytes);
    return {made.ok ? LoadOutcome::Created : LoadOutcome::NotCreated, std::move(made)};
  }
  if (file.failed()) return {LoadOutcome::Unreadable, FileResult::failure(std::move(file.error))};
  std::copy_n(file.bytes.begin(), kRecordSize, record.begin());
  return {};
}

FileResult save(FileStore& files, const Record& record, const std::string& path,
                std::optional<LocalTime> damagedAt) {
  const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
  if (damagedAt) return files.writeKeepingOld(path, bytes, damagedSuffix(*damagedAt));
  return files.writeAtomically(path, bytes);
}

}  // namespace ConfigTerminal
