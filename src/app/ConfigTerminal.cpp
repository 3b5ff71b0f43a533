#include "app/ConfigTerminal.h"

#include <algorithm>
#include <utility>

#include "assist/Appearance.h"
#include "platform/DamagedFile.h"
#include "records/RecordCodec.h"

namespace ConfigTerminal {

namespace {

using RecordCodec::ShortString;

constexpr ShortString kPortName{0, 5};
constexpr std::size_t kBaudItem = 6;
constexpr std::size_t kBitsItem = 7;
constexpr std::size_t kStopItem = 8;
constexpr std::size_t kAutoConnect = 9;
constexpr std::size_t kRxIdleTimeout = 12;
constexpr ShortString kFilter{16, 250};
constexpr std::size_t kLogFontSize = 268;
constexpr std::size_t kBackground = 272;
constexpr std::size_t kText = 276;
constexpr std::size_t kVisTime = 280;
constexpr std::size_t kOutputMode = 281;
constexpr std::size_t kSendMode = 282;
constexpr std::size_t kPeriod = 284;
constexpr std::size_t kSendAsReconn = 288;
constexpr ShortString kConsoleLine{289, 250};
constexpr ShortString kTail{540, 250};
constexpr std::size_t kNamesShown = 791;
constexpr std::size_t kCurrentList = 792;
static_assert(kCurrentList + 4 == kRecordSize);

constexpr int kMacroLists = 100;
constexpr std::int32_t kDesignPeriodMs = 1000;
constexpr std::int32_t kLongestPeriodMs = 99999;

std::string text(const Record& record, ShortString slot) {
  return std::string(RecordCodec::readShortString(record, slot));
}

int byte(const Record& record, std::size_t offset) {
  return RecordCodec::readInt<std::uint8_t>(record, offset);
}

void putByte(Record& record, std::size_t offset, int value) {
  RecordCodec::writeInt<std::uint8_t>(record, offset, static_cast<std::uint8_t>(value));
}

// An item index in one byte: none, or one the byte cannot hold, is 255.
void putItem(Record& record, std::size_t offset, int item) {
  putByte(record, offset, item >= 0 && item < kNoItem ? item : kNoItem);
}

}  // namespace

TerminalSettings decode(const Record& record) {
  TerminalSettings s;
  s.portName = text(record, kPortName);
  // A name cut to four characters by an older save ends in a zero byte.
  s.portName.resize(std::min(s.portName.size(), s.portName.find('\0')));
  s.baudItem = byte(record, kBaudItem);
  s.bitsItem = byte(record, kBitsItem);
  s.stopItem = byte(record, kStopItem);
  s.autoConnect = byte(record, kAutoConnect) != 0;
  s.rxIdleTimeoutMs = RecordCodec::readInt<std::int32_t>(record, kRxIdleTimeout);
  s.filter = text(record, kFilter);
  s.logFontSize = RecordCodec::readInt<std::int32_t>(record, kLogFontSize);
  s.background = {RecordCodec::readInt<std::uint32_t>(record, kBackground)};
  s.text = {RecordCodec::readInt<std::uint32_t>(record, kText)};
  s.visTime = byte(record, kVisTime) != 0;
  s.outputMode = byte(record, kOutputMode);
  s.sendMode = byte(record, kSendMode);
  s.periodMs = RecordCodec::readInt<std::int32_t>(record, kPeriod);
  s.sendAsReconn = byte(record, kSendAsReconn) != 0;
  s.consoleLine = text(record, kConsoleLine);
  s.tail = text(record, kTail);
  s.namesShown = byte(record, kNamesShown) != 0;
  s.currentList = RecordCodec::readInt<std::int32_t>(record, kCurrentList);
  return s;
}

void encode(const TerminalSettings& s, Record& record) {
  RecordCodec::writeShortString(record, kPortName, s.portName);
  putItem(record, kBaudItem, s.baudItem);
  putItem(record, kBitsItem, s.bitsItem);
  putItem(record, kStopItem, s.stopItem);
  putByte(record, kAutoConnect, s.autoConnect ? 1 : 0);
  RecordCodec::writeInt<std::int32_t>(record, kRxIdleTimeout, s.rxIdleTimeoutMs);
  RecordCodec::writeShortString(record, kFilter, s.filter);
  RecordCodec::writeInt<std::int32_t>(record, kLogFontSize, s.logFontSize);
  RecordCodec::writeInt<std::uint32_t>(record, kBackground, s.background.value);
  RecordCodec::writeInt<std::uint32_t>(record, kText, s.text.value);
  putByte(record, kVisTime, s.visTime ? 1 : 0);
  putByte(record, kOutputMode, s.outputMode);
  putByte(record, kSendMode, s.sendMode);
  RecordCodec::writeInt<std::int32_t>(record, kPeriod, s.periodMs);
  putByte(record, kSendAsReconn, s.sendAsReconn ? 1 : 0);
  RecordCodec::writeShortString(record, kConsoleLine, s.consoleLine);
  RecordCodec::writeShortString(record, kTail, s.tail);
  putByte(record, kNamesShown, s.namesShown ? 1 : 0);
  RecordCodec::writeInt<std::int32_t>(record, kCurrentList, s.currentList);
}

std::optional<TerminalSettings> parseConfigTerminal(std::string_view bytes) {
  if (bytes.size() < kRecordSize) return std::nullopt;
  Record record;
  std::copy_n(bytes.begin(), kRecordSize, record.begin());
  return decode(record);
}

TerminalSettings withinRange(TerminalSettings s) {
  if (s.currentList < 1 || s.currentList > kMacroLists) s.currentList = 1;
  if (!appearance::fontSizeInRange(s.logFontSize)) s.logFontSize = appearance::kDesignFontSize;
  if (s.rxIdleTimeoutMs < 0) s.rxIdleTimeoutMs = 0;
  if (s.periodMs < 0 || s.periodMs > kLongestPeriodMs) s.periodMs = kDesignPeriodMs;
  if (!appearance::readable({s.background, s.text})) {
    s.background = appearance::kDesignColours.background;
    s.text = appearance::kDesignColours.text;
  }
  return s;
}

std::int32_t checkFontSize(Record& record, std::int32_t current) {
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
