#pragma once
// CmdConfigImage: "CmdConfig" files built by hand, byte by byte, from the
// record layout written out here a second time, so tests of the macro store
// compare it against an independent reading of the layout rather than
// against itself. Record n (1..100) is 102,580 bytes at 102,580·(n−1).

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "macros/MacroStore.h"

namespace cmdconfig {

inline constexpr size_t kRecord = 102580;
inline constexpr size_t kFile = 100 * kRecord;
inline constexpr size_t kMagicAt = 102500;

inline size_t recordStart(int n) {
  return kRecord * size_t(n - 1);
}
inline size_t listNameAt(int n) {
  return recordStart(n);
}
inline size_t commandAt(int n, int k) {
  return recordStart(n) + 152 + 252 * size_t(k - 1);
}
inline size_t nameAt(int n, int k) {
  return recordStart(n) + 12248 + 52 * size_t(k - 1);
}
inline size_t helpAt(int n, int k, int j) {
  return recordStart(n) + 14744 + 1824 * size_t(k - 1) + 152 * size_t(j - 1);
}

// A length byte and the text, at `at`.
inline void putText(std::string& file, size_t at, std::string_view text) {
  file[at] = static_cast<char>(text.size());
  file.replace(at + 1, text.size(), text);
}

inline void putInt32(std::string& file, size_t at, int value) {
  const auto bits = static_cast<unsigned>(value);
  for (int i = 0; i < 4; ++i) file[at + size_t(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// `records` records of zeros, each named "List n" with the magic in place.
inline std::string soundFile(int records = 100) {
  std::string file(kRecord * size_t(records), '\0');
  for (int n = 1; n <= records; ++n) {
    putText(file, listNameAt(n), "List " + std::to_string(n));
    putInt32(file, recordStart(n) + kMagicAt, 12345);
  }
  return file;
}

// Writes soundFile() to `path` unless a file is there.
inline void createIfMissing(const std::string& path) {
  if (std::filesystem::exists(path)) return;
  std::ofstream(path, std::ios::binary) << soundFile();
}

// What a save of the store writes: its image pieces one after the other.
inline std::string storeImage(const MacroStore& store) {
  std::string image;
  image.reserve(MacroStore::kImageSize);
  for (std::string_view piece : store.imagePieces()) image += piece;
  return image;
}

}  // namespace cmdconfig
