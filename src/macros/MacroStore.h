#pragma once
// MacroStore: the 100 macro lists of the panel, held as one allocation of
// 100 records of 102,580 bytes that is byte for byte the image of the file
// "CmdConfig" (see MacroFile). Only the pages of it that ever held
// something take memory: the image is mostly zeros (empty texts and the
// bytes behind them), a fresh allocation is zeros without being written, and
// the store never writes, copies in or reads out a page it has not written.
// A store of a few lists costs a few hundred kilobytes instead of ten
// megabytes. List n (1..100) is record n; each list has a
// name, 48 macros (slot k, 1..48) of a name, a command and 12 description
// lines (line j, 1..12), and the magic number 12345 at offset 102,500.
//
// Texts are Windows-1251 short strings read and stored through RecordCodec:
// a longer text is cut to its slot's capacity, a length byte above the
// capacity (a damaged file) reads as the capacity. Reserved bytes are never
// touched, so what a file held there goes back out with every save.
// Numbers passed in are in range by contract; the codec throws on a field
// outside its record. The accessors change memory only: MacroFile reads and
// writes the file. CurrentList, the list on show, is kept here as well and
// never leaves 1..100.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "records/RecordCodec.h"

class MacroStore {
 public:
  static constexpr int kLists = 100;
  static constexpr int kSlots = 48;
  static constexpr int kHelpLines = 12;
  static constexpr size_t kRecordSize = 102'580;
  static constexpr size_t kImageSize = kRecordSize * kLists;  // 10,258,000
  static constexpr size_t kMagicOffset = 102'500;
  static constexpr std::int32_t kMagic = 12345;

  // The fields of record n, offsets from the record's start.
  static constexpr RecordCodec::ShortString listNameSlot() { return {0, 151}; }
  static constexpr RecordCodec::ShortString commandSlot(int k) { return {152 + 252 * size_t(k - 1), 251}; }
  static constexpr RecordCodec::ShortString nameSlot(int k) { return {12'248 + 52 * size_t(k - 1), 51}; }
  static constexpr RecordCodec::ShortString helpSlot(int k, int j) {
    return {14'744 + 1'824 * size_t(k - 1) + 152 * size_t(j - 1), 151};
  }

  // Every list in its default content (see ResetMacroStore), zeros elsewhere.
  MacroStore();
  MacroStore(const MacroStore&) = delete;
  MacroStore& operator=(const MacroStore&) = delete;

  // The views stay valid until the text is stored again.
  std::string_view GetListName(int n) const;
  void PutListName(int n, std::string_view text);
  std::string_view GetCmdName(int n, int k) const;
  void PutCmdName(int n, int k, std::string_view text);
  std::string_view GetCmdData(int n, int k) const;
  void PutCmdData(int n, int k, std::string_view text);
  std::string_view GetCmdHelp(int n, int k, int j) const;
  void PutCmdHelp(int n, int k, int j, std::string_view text);

  // Empties list n: name, commands, names and description lines get length
  // 0; the magic and the reserved bytes stay.
  void ClrListCmd(int n);
  // Every list: name "List n", every text length 0 (the bytes behind the
  // length bytes untouched), magic 12345.
  void ResetMacroStore();

  // The list on show, always 1..100: a value outside (from a damaged
  // settings file) falls back to 1.
  int GetCurrentList() const { return m_currentList; }
  void SetCurrentList(int n) { m_currentList = (n >= 1 && n <= kLists) ? n : 1; }

  // Whether record n carries the magic number.
  bool hasMagic(int n) const;
  // The whole image as views to be written one after the other, for the
  // save (no copy): the pages the store has written, and zeros for the rest.
  std::vector<std::string_view> imagePieces() const;
  // Record n filled from a file: `bytes` holds kRecordSize bytes.
  void loadRecord(int n, std::span<const unsigned char> bytes);
  // Record n, every byte of it; a writable view counts the whole record as
  // written.
  std::span<unsigned char> record(int n);
  std::span<const unsigned char> record(int n) const;
  // Pages of the image the store has written, of kPages.
  size_t pagesHeld() const;

  static constexpr size_t kPage = 4096;
  static constexpr size_t kPages = (kImageSize + kPage - 1) / kPage;

 private:
  struct FreeImage {
    void operator()(unsigned char* image) const;
  };
  // Bytes [offset, offset + size) of record n, to be written.
  std::span<unsigned char> writable(int n, size_t offset, size_t size);
  void markWritten(size_t from, size_t to);
  // Sets a length byte to 0; a byte on a page never written is 0 already.
  void clearLength(int n, size_t offset);
  // List n's default name and the magic number.
  void nameAndMagic(int n);

  std::unique_ptr<unsigned char[], FreeImage> m_image;
  std::vector<bool> m_written = std::vector<bool>(kPages);
  int m_currentList = 1;
};
