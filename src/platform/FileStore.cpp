#include "platform/FileStore.h"

#include <algorithm>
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
