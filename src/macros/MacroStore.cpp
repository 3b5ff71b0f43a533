#include "macros/MacroStore.h"

#include <string>

namespace {
// "List 7": the name a reset gives list 7.
std::string defaultListName(int n) {
  return "List " + std::to_string(n);
}
}  // namespace

MacroStore::MacroStore() : m_image(new unsigned char[kImageSize]()) {
  ResetMacroStore();
}

std::span<unsigned char> MacroStore::record(int n) {
  return {m_image.get() + kRecordSize * size_t(n - 1), kRecordSize};
}

std::span<const unsigned char> MacroStore::record(int n) const {
  return {m_image.get() + kRecordSize * size_t(n - 1), kRecordSize};
}

std::string_view MacroStore::image() const {
  return {reinterpret_cast<const char*>(m_image.get()), kImageSize};
}

std::string_view MacroStore::GetListName(int n) const {
  return RecordCodec::readShortString(record(n), listNameSlot());
}

void MacroStore::PutListName(int n, std::string_view text) {
  RecordCodec::writeShortString(record(n), listNameSlot(), text);
}

std::string_view MacroStore::GetCmdName(int n, int k) const {
  return RecordCodec::readShortString(record(n), nameSlot(k));
}

void MacroStore::PutCmdName(int n, int k, std::string_view text) {
  RecordCodec::writeShortString(record(n), nameSlot(k), text);
}

std::string_view MacroStore::GetCmdData(int n, int k) const {
  return RecordCodec::readShortString(record(n), commandSlot(k));
}

void MacroStore::PutCmdData(int n, int k, std::string_view text) {
  RecordCodec::writeShortString(record(n), commandSlot(k), text);
}

std::string_view MacroStore::GetCmdHelp(int n, int k, int j) const {
  return RecordCodec::readShortString(record(n), helpSlot(k, j));
}

void MacroStore::PutCmdHelp(int n, int k, int j, std::string_view text) {
  RecordCodec::writeShortString(record(n), helpSlot(k, j), text);
}

void MacroStore::ClrListCmd(int n) {
  // Writing an empty text sets the length byte and nothing else.
  PutListName(n, {});
  for (int k = 1; k <= kSlots; ++k) {
    PutCmdData(n, k, {});
    PutCmdName(n, k, {});
    for (int j = 1; j <= kHelpLines; ++j) PutCmdHelp(n, k, j, {});
  }
}

void MacroStore::ResetMacroStore() {
  for (int n = 1; n <= kLists; ++n) {
    ClrListCmd(n);
    PutListName(n, defaultListName(n));
    RecordCodec::writeInt<std::int32_t>(record(n), kMagicOffset, kMagic);
  }
}

bool MacroStore::hasMagic(int n) const {
  return RecordCodec::readInt<std::int32_t>(record(n), kMagicOffset) == kMagic;
}
