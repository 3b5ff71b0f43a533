#pragma once
// FileStore: everything the program does with files, behind one door. The
// data files ("OldCmd", "CmdConfig", "ConfigTerminal") are read whole or as
// a prefix and written whole; a write goes to a temporary file in the same
// folder, reaches the disk, and is renamed over the old file, so a failed or
// interrupted save never leaves a truncated file behind. The log file is a
// handle that appends (see LogFile). Nothing outside platform/ opens,
// creates, renames or probes a file itself.
//
// Failures come back as values carrying "<path>: <system text>" (strerror
// style) for the error box; nothing here shows anything or throws.
// Implementations: PosixFileStore, tests/doubles/FakeFileStore.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

struct FileResult {
  bool ok = true;
  std::string error;  // "<path>: <system text>" when !ok
  static FileResult failure(std::string text) { return {false, std::move(text)}; }
};

struct FileRead {
  enum class Status { Read, Missing, Failed };
  Status status = Status::Read;
  std::string bytes;  // Read: the first bytes of the file, at most as many as asked for
  std::string error;  // Failed: "<path>: <system text>"

  bool missing() const { return status == Status::Missing; }
  bool failed() const { return status == Status::Failed; }
};

// An open log file. Each append goes to the system at once, with nothing
// kept back in the program, so `tail -f` follows the file and a crash loses
// nothing already appended. Destroying the handle closes the file.
class AppendFile {
 public:
  virtual ~AppendFile() = default;
  virtual FileResult append(std::string_view bytes) = 0;
};

struct CreatedFile {
  std::unique_ptr<AppendFile> file;  // null when the file could not be created
  std::string error;                 // "<path>: <system text>" then
};

class FileStore {
 public:
  virtual ~FileStore() = default;

  // True when a regular file is there (not a folder, FIFO or device).
  virtual bool exists(const std::string& path) = 0;
  // The file's first `atMost` bytes, fewer when it is shorter. A file that
  // is not there is Missing, not Failed; a link to nothing, a folder, a FIFO
  // or a device in its place is Failed, and is never waited on.
  virtual FileRead read(const std::string& path, size_t atMost) = 0;
  // Replaces the file's content with `pieces`, one after the other (views
  // of the caller's store: nothing is copied first). The old file stays as
  // it was on any failure.
  virtual FileResult writeAtomically(const std::string& path, std::span<const std::string_view> pieces) = 0;
  FileResult writeAtomically(const std::string& path, std::string_view bytes) {
    return writeAtomically(path, std::span<const std::string_view>(&bytes, 1));
  }
  // Renames within a folder, replacing `to`.
  virtual FileResult rename(const std::string& from, const std::string& to) = 0;
  // Creates the file empty (replacing one of the same name) and opens it
  // for appending.
  virtual CreatedFile createForAppending(const std::string& path) = 0;

  // A fixed-size record file: exactly its first `size` bytes. A shorter
  // file Failed with an "unexpected end of file" text.
  FileRead readExact(const std::string& path, size_t size) {
    FileRead file = read(path, size);
    if (file.status == FileRead::Status::Read && file.bytes.size() < size) {
      file.error = path + ": unexpected end of file (" + std::to_string(file.bytes.size()) + " of " +
                   std::to_string(size) + " bytes)";
      file.status = FileRead::Status::Failed;
      file.bytes.clear();
    }
    return file;
  }
};
