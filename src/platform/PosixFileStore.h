#pragma once
// PosixFileStore: the FileStore on the POSIX file calls. Relative paths are
// resolved against the working directory, which is the data folder.
//
// A data-file save: follow the path to the file at the end of its links
// (the target), open a fresh temporary file beside the target (O_EXCL, so
// the usual 0666 & ~umask permissions apply, then the old file's mode is
// copied), write, fsync, close, keep the old file under its kept name when
// asked (a hard link, or a rename where there are none), rename over the
// target, and fsync the folder so the rename itself is durable. Any failure
// before the rename removes the temporary file and leaves the target as it
// was. A data file is read through one buffer of the piece's size.
//
// An append is one write() of the whole entry (repeated only for what a
// signal or a full pipe left over), so the kernel has it at once; sync() is
// fdatasync (a FIFO or other file that cannot sync answers done).

#include "platform/FileStore.h"

class PosixFileStore : public FileStore {
 public:
  // The text after "<path>: " for a FIFO, socket or device where a data file
  // should be: there is no system text for that, since opening one succeeds.
  static constexpr const char* kNotARegularFile = "not a regular file";

  bool exists(const std::string& path) override;
  FileRead readPieces(const std::string& path, size_t pieceSize, size_t atMost,
                      const std::function<bool(std::string_view)>& take) override {
    return readPiecesFrom(path, 0, pieceSize, atMost, take);
  }
  FileRead readFrom(const std::string& path, long long from, size_t atMost) override;
  std::optional<long long> sizeOf(const std::string& path) override;
  CreatedFile createForAppending(const std::string& path) override;
  FileResult makeFolder(const std::string& path) override;
  FolderListing listFolder(const std::string& folder) override;
  FileResult remove(const std::string& path) override;

 protected:
  // readPieces from byte `from` of the file on.
  FileRead readPiecesFrom(const std::string& path, long long from, size_t pieceSize, size_t atMost,
                          const std::function<bool(std::string_view)>& take);

  FileResult replace(const std::string& path, std::span<const std::string_view> pieces,
                     const std::string& keptSuffix) override;
};
