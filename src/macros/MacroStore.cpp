/*
 * Keeps the ten-megabyte image of the macro lists in one calloc'd block and records, for each
 * 4096-byte page, whether the store has written it. Every write goes through writable or the
 * writable record view, and both mark the pages they touch. loadRecord skips zero pages that would
 * land on unwritten ones, and clearLength leaves unwritten pages alone. imagePieces serves
 * unwritten pages from a shared static block of zeros. Pages never written are therefore never
 * touched, and the field offsets come from the header's slot functions.
 */
#include "macros/MacroStore.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {
// "List 7": the name a reset gives list 7.
std::string defaultListName(int n) {
  return "List " + std::to_string(n);
}

// Record n starts at (n-1)*102,580, so list 1 starts at 0 and list 3 at 205,160.
size_t recordStart(int n) {
  return MacroStore::kRecordSize * size_t(n - 1);
}

// Zeros to write for the pages never written, in pieces of this size.
const std::array<char, 16 * MacroStore::kPage> kZeros{};
}  // namespace

// The image comes from calloc, so it must go back through free and not delete[].
void MacroStore::FreeImage::operator()(unsigned char* image) const {
  std::free(image);
}

// calloc hands out zeros the system provides on first use, without
// writing them; new[] with () would write every byte. Zeros are empty
// texts already: only the names and the magic numbers are written.
MacroStore::MacroStore() : m_image(static_cast<unsigned char*>(std::calloc(kImageSize, 1))) {
  // calloc reports failure by returning null; throwing keeps a store from existing without an
  // image.
  if (!m_image) throw std::bad_alloc();
  for (int n = 1; n <= kLists; ++n) nameAndMagic(n);
}

void MacroStore::markWritten(size_t from, size_t to) {
  // Marks every page that [from, to) touches. From 4090 to 4100 marks pages 0 and 1. The loop
  // stops once a page's start reaches to, so an empty range at a page start marks nothing.
  for (size_t page = from / kPage; page * kPage < to; ++page) m_written[page] = true;
}

std::span<unsigned char> MacroStore::writable(int n, size_t offset, size_t size) {
  // The field is checked against the record before anything is marked. The view spans the whole
  // record and the codec is handed the field's offset with it, but only the field's own pages
  // count as written.
  RecordCodec::checkField(kRecordSize, offset, size);
  markWritten(recordStart(n) + offset, recordStart(n) + offset + size);
  return {m_image.get() + recordStart(n), kRecordSize};
}

std::span<unsigned char> MacroStore::record(int n) {
  // A writable record view may be written anywhere, so every page the record overlaps is marked.
  markWritten(recordStart(n), recordStart(n) + kRecordSize);
  return {m_image.get() + recordStart(n), kRecordSize};
}

size_t MacroStore::pagesHeld() const {
  return static_cast<size_t>(std::count(m_written.begin(), m_written.end(), true));
}

void MacroStore::loadRecord(int n, std::span<const unsigned char> bytes) {
  // Page by page of the image: a page of zeros onto a page never written
  // is left alone.
  const size_t start = recordStart(n);
  for (size_t at = start; at < start + kRecordSize;) {
    // end is the next page boundary or the record's end, whichever comes first. Since 102,580 is
    // not a multiple of 4096, records do not start on page boundaries, and the first and last
    // steps are partial pages.
    const size_t end = std::min((at / kPage + 1) * kPage, start + kRecordSize);
    const auto from = bytes.subspan(at - start, end - at);
    const bool zeros = std::memcmp(from.data(), kZeros.data(), from.size()) == 0;
    // A written page always takes the bytes, even zeros, because they may overwrite older content;
    // a piece with any nonzero byte makes its page written.
    if (m_written[at / kPage] || !zeros) {
      std::copy(from.begin(), from.end(), m_image.get() + at);
      m_written[at / kPage] = true;
    }
    at = end;
  }
}

std::vector<std::string_view> MacroStore::imagePieces() const {
  std::vector<std::string_view> pieces;
  const auto* image = reinterpret_cast<const char*>(m_image.get());
  // Walks runs of pages that share the same written state. A written run becomes one view into the
  // image; an unwritten run becomes views of kZeros of at most 65,536 bytes each.
  for (size_t page = 0; page < kPages;) {
    const bool written = m_written[page];
    size_t end = page;
    while (end < kPages && m_written[end] == written) ++end;
    const size_t from = page * kPage;
    // kPages rounds up (10,258,000 bytes give 2505 pages), so the last piece is cut at kImageSize.
    const size_t to = std::min(end * kPage, kImageSize);
    if (written) {
      pieces.emplace_back(image + from, to - from);
    } else {
      for (size_t at = from; at < to; at += kZeros.size())
        pieces.emplace_back(kZeros.data(), std::min(kZeros.size(), to - at));
    }
    page = end;
  }
  return pieces;
}

// The const view marks nothing; reading a page that was never written reads calloc's zeros.
std::span<const unsigned char> MacroStore::record(int n) const {
  return {m_image.get() + recordStart(n), kRecordSize};
}

std::string_view MacroStore::GetListName(int n) const {
  return RecordCodec::readShortString(record(n), listNameSlot());
}

void MacroStore::PutListName(int n, std::string_view text) {
  RecordCodec::writeShortString(writable(n, listNameSlot().offset, listNameSlot().size()), listNameSlot(),
                                text);
}

std::string_view MacroStore::GetCmdName(int n, int k) const {
  return RecordCodec::readShortString(record(n), nameSlot(k));
}

void MacroStore::PutCmdName(int n, int k, std::string_view text) {
  RecordCodec::writeShortString(writable(n, nameSlot(k).offset, nameSlot(k).size()), nameSlot(k), text);
}

std::string_view MacroStore::GetCmdData(int n, int k) const {
  return RecordCodec::readShortString(record(n), commandSlot(k));
}

void MacroStore::PutCmdData(int n, int k, std::string_view text) {
  RecordCodec::writeShortString(writable(n, commandSlot(k).offset, commandSlot(k).size()), commandSlot(k),
                                text);
}

std::string_view MacroStore::GetCmdHelp(int n, int k, int j) const {
  return RecordCodec::readShortString(record(n), helpSlot(k, j));
}

void MacroStore::PutCmdHelp(int n, int k, int j, std::string_view text) {
  RecordCodec::writeShortString(writable(n, helpSlot(k, j).offset, helpSlot(k, j).size()), helpSlot(k, j),
                                text);
}

void MacroStore::clearLength(int n, size_t offset) {
  const size_t at = recordStart(n) + offset;
  // Unwritten pages stay untouched, and a written byte that is already 0 is not rewritten.
  if (m_written[at / kPage] && m_image[at] != 0) m_image[at] = 0;
}

void MacroStore::ClrListCmd(int n) {
  // An empty text is a length byte of 0 and nothing else.
  clearLength(n, listNameSlot().offset);
  for (int k = 1; k <= kSlots; ++k) {
    clearLength(n, commandSlot(k).offset);
    clearLength(n, nameSlot(k).offset);
    for (int j = 1; j <= kHelpLines; ++j) clearLength(n, helpSlot(k, j).offset);
  }
}

void MacroStore::nameAndMagic(int n) {
  PutListName(n, defaultListName(n));
  // The magic goes in as a 32-bit int at offset 102,500, which marks its page written.
  RecordCodec::writeInt<std::int32_t>(writable(n, kMagicOffset, sizeof(kMagic)), kMagicOffset, kMagic);
}

void MacroStore::ResetMacroStore() {
  for (int n = 1; n <= kLists; ++n) {
    // Clearing comes first, so the default name then overwrites the cleared name length, and the
    // magic is written again even on records loaded without it.
    ClrListCmd(n);
    nameAndMagic(n);
  }
}

bool MacroStore::hasMagic(int n) const {
  return RecordCodec::readInt<std::int32_t>(record(n), kMagicOffset) == kMagic;
}
