#include "sending/CommandHistory.h"

#include <algorithm>

#include "records/RecordCodec.h"

namespace {
// Each record is one short string that fills it whole.
constexpr RecordCodec::ShortString kEntrySlot{0, CommandHistory::kCapacity};
static_assert(kEntrySlot.size() == CommandHistory::kRecordSize);
}  // namespace

CommandHistory::CommandHistory() = default;

std::span<unsigned char> CommandHistory::record(int k) {
  return std::span(m_image).subspan(static_cast<size_t>(k - 1) * kRecordSize, kRecordSize);
}

std::span<const unsigned char> CommandHistory::record(int k) const {
  return std::span(m_image).subspan(static_cast<size_t>(k - 1) * kRecordSize, kRecordSize);
}

bool CommandHistory::AddOldCmd(std::string_view line) {
  // An empty line would match every unused entry and could land on top as
  // an "entry in use" of length 0; the send path never records one anyway.
  if (line.empty() || line.size() >= static_cast<size_t>(kCapacity)) return false;

  // Only the text the length byte covers belongs to an entry; whatever
  // follows it in the record is left over from older entries.
  int last = kEntries;  // 1-based: the slot whose content is given up
  for (int k = kEntries; k >= 1; --k) {
    if (RecordCodec::readShortString(record(k), kEntrySlot) == line) {
      last = k;
      break;
    }
  }
  // Entries 1..last-1 move down by one whole record, leftovers included.
  const auto begin = m_image.begin();
  std::copy_backward(begin, begin + (last - 1) * kRecordSize, begin + last * kRecordSize);

  // Entry 1 keeps its bytes past the new length, as a short string would.
  RecordCodec::writeShortString(record(1), kEntrySlot, line);
  return true;
}

std::string CommandHistory::entry(int k) const {
  if (k < 1 || k > kEntries) return {};
  return std::string(RecordCodec::readShortString(record(k), kEntrySlot));
}

std::vector<std::string> CommandHistory::entries() const {
  std::vector<std::string> inUse;
  for (int k = 1; k <= kEntries; ++k) {
    const std::string_view text = RecordCodec::readShortString(record(k), kEntrySlot);
    if (!text.empty()) inUse.emplace_back(text);
  }
  return inUse;
}

std::string_view CommandHistory::records() const {
  return {reinterpret_cast<const char*>(m_image.data()), m_image.size()};
}

void CommandHistory::fromRecords(std::string_view records) {
  m_image.fill(0);
  const size_t count = std::min(records.size(), m_image.size());
  std::copy_n(reinterpret_cast<const unsigned char*>(records.data()), count, m_image.begin());
}
