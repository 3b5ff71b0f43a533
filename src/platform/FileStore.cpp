/*
 * Builds the whole-file, exact-size, offset and size reads out of the one readPieces call that
 * each store supplies, collecting or counting the pieces its callback sees.
 */
#include "platform/FileStore.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
// What one read asks the system for when a caller wants the file in one piece.
constexpr size_t kReadPiece = 64 * 1024;
}  // namespace

FileRead FileStore::read(const std::string& path, size_t atMost) {
  std::string bytes;
  FileRead file =
      readPieces(path, std::clamp<size_t>(atMost, 1, kReadPiece), atMost, [&](std::string_view piece) {
        bytes.append(piece);
        return true;
      });
  // Only a full Read hands the bytes over; on Failed, the pieces gathered before the failure are
  // dropped.
  if (file.status == FileRead::Status::Read) file.bytes = std::move(bytes);
  return file;
}

FileRead FileStore::readExact(const std::string& path, size_t size) {
  FileRead file = read(path, size);
  if (file.status == FileRead::Status::Read && file.bytes.size() < size) {
    file.error = path + ": unexpected end of file (" + std::to_string(file.bytes.size()) + " of " +
                 std::to_string(size) + " bytes)";
    file.status = FileRead::Status::Failed;
    file.bytes.clear();
  }
  return file;
}

FileRead FileStore::readFrom(const std::string& path, long long from, size_t atMost) {
  std::string bytes;
  long long at = 0;
  // The read stops at from plus atMost, with a negative from counted as 0. For example, from 100
  // and atMost 50 reads bytes 0..149 and keeps bytes 100..149.
  const long long end = std::max(from, 0LL) + static_cast<long long>(atMost);
  FileRead file = readPieces(path, kReadPiece, static_cast<size_t>(end), [&](std::string_view piece) {
    const long long pieceEnd = at + static_cast<long long>(piece.size());
    if (pieceEnd > from) {
      const size_t skip = static_cast<size_t>(std::max(from - at, 0LL));
      bytes.append(piece.substr(skip));
    }
    at = pieceEnd;
    return true;
  });
  if (file.status == FileRead::Status::Read) file.bytes = std::move(bytes);
  return file;
}

std::optional<long long> FileStore::sizeOf(const std::string& path) {
  long long size = 0;
  const FileRead file = readPieces(path, kReadPiece, SIZE_MAX, [&](std::string_view piece) {
    size += static_cast<long long>(piece.size());
    return true;
  });
  if (file.status != FileRead::Status::Read) return std::nullopt;
  return size;
}
