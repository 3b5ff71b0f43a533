#pragma once
// PosixFileStore: the FileStore on the POSIX file calls. Relative paths are
// resolved against the working directory, which is the data folder.
//
// A data-file save: open a fresh temporary file beside the target (O_EXCL,
// so the usual 0666 & ~umask permissions apply, then the old file's mode is
// copied), write, fsync, close, rename over the target, and fsync the folder
// so the rename itself is durable. Any failure before the rename removes the
// temporary file and leaves the target untouched.
//
// An append is one write() of the whole entry (repeated only for what a
// signal or a full pipe left over), so the kernel has it at once.

#include "platform/FileStore.h"

class PosixFileStore : public FileStore {
 public:
  // The text after "<path>: " for a FIFO, socket or device where a data file
  // should be: there is no system text for that, since opening one succeeds.
  static constexpr const char* kNotARegularFile = "not a regular file";

  bool exists(const std::string& path) override;
  FileRead read(const std::string& path, size_t atMost) override;
  using FileStore::writeAtomically;
  FileResult writeAtomically(const std::string& path, std::span<const std::string_view> pieces) override;
  FileResult rename(const std::string& from, const std::string& to) override;
  CreatedFile createForAppending(const std::string& path) override;
};
