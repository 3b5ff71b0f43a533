#pragma once
// FileStore: everything the program does with files, behind one door. The
// data files ("OldCmd", "CmdConfig", "ConfigTerminal") are read whole, as a
// prefix, or piece by piece through one small buffer, and written whole; a
// write goes to a temporary file beside the file it replaces, reaches the
// disk, and is renamed over it, so a failed or interrupted save never leaves
// a truncated file behind. A data file that is a symbolic link is saved
// through the link: the file at its end is replaced and the link stays. The
// log file and the journal are handles that append (see LogFile and
// JournalWriter); the journal's folder is listed, and its oldest files
// removed, through here too. Nothing outside platform/ opens, creates,
// renames or probes a file itself.
//
// Failures come back as values carrying "<path>: <system text>" (strerror
// style) for the error box; nothing here shows anything or throws.
// Implementations: PosixFileStore, tests/doubles/FakeFileStore.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  // What was appended reaches the disk (fdatasync), so a power loss keeps
  // it too; a slower call than append, for a journal's timed flush.
  virtual FileResult sync() = 0;
};

// A regular file in a folder, by name, with its size in bytes.
struct FolderFile {
  std::string name;
  std::uint64_t size = 0;
};

struct FolderListing {
  bool ok = true;
  std::vector<FolderFile> files;  // regular files only: no folders, links or devices
  std::string error;              // "<path>: <system text>" when !ok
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

  // The file from its start, piece by piece through one buffer: `take` sees
  // each piece of `pieceSize` bytes in turn (the last one shorter where the
  // file or `atMost` ends) and returns false to stop. No more of the file
  // than one piece is held at a time; `bytes` of the result stays empty. A
  // file that is not there is Missing, not Failed; a link to nothing, a
  // folder, a FIFO or a device in its place is Failed, and is never waited
  // on. A read that fails part-way is Failed after the pieces read before.
  virtual FileRead readPieces(const std::string& path, size_t pieceSize, size_t atMost,
                              const std::function<bool(std::string_view piece)>& take) = 0;

  // The file's first `atMost` bytes, fewer when it is shorter; Missing and
  // Failed as for readPieces.
  FileRead read(const std::string& path, size_t atMost);

  // The next piece of a file read as it is used (a file sent to the port):
  // at most `atMost` bytes from byte `from`, fewer at the file's end, none
  // past it. Missing and Failed as for readPieces. The base reads from the
  // start and skips; a store over real files seeks.
  virtual FileRead readFrom(const std::string& path, long long from, size_t atMost);
  // The size of the regular file at `path`; none when there is no such
  // file to read (readFrom then says why).
  virtual std::optional<long long> sizeOf(const std::string& path);

  // A fixed-size record file: exactly its first `size` bytes. A shorter
  // file Failed with an "unexpected end of file" text.
  FileRead readExact(const std::string& path, size_t size);

  // Replaces the file's content with `pieces`, one after the other (views
  // of the caller's store: nothing is copied first). The old file stays as
  // it was on any failure. Only a regular file is replaced; a path that is a
  // link is written through to the file at its end, and a link to nothing
  // is refused: no file is created at its end.
  FileResult writeAtomically(const std::string& path, std::span<const std::string_view> pieces) {
    return replace(path, pieces, {});
  }
  FileResult writeAtomically(const std::string& path, std::string_view bytes) {
    return replace(path, std::span<const std::string_view>(&bytes, 1), {});
  }
  // The same for a file the program never read or found damaged: the file
  // being replaced, when there is one, is kept beside it under its own name
  // followed by `keptSuffix`, and when it cannot be kept nothing is written.
  FileResult writeKeepingOld(const std::string& path, std::span<const std::string_view> pieces,
                             const std::string& keptSuffix) {
    return replace(path, pieces, keptSuffix);
  }
  FileResult writeKeepingOld(const std::string& path, std::string_view bytes, const std::string& keptSuffix) {
    return replace(path, std::span<const std::string_view>(&bytes, 1), keptSuffix);
  }

  // Creates the file empty (replacing one of the same name) and opens it
  // for appending.
  virtual CreatedFile createForAppending(const std::string& path) = 0;

  // Makes sure `path` is a folder, creating it (its parent must be there).
  virtual FileResult makeFolder(const std::string& path) = 0;
  // The regular files in `folder`, in no particular order.
  virtual FolderListing listFolder(const std::string& folder) = 0;
  // Removes the file; one that is already gone is no failure.
  virtual FileResult remove(const std::string& path) = 0;

 protected:
  // writeAtomically, and writeKeepingOld when `keptSuffix` is not empty.
  virtual FileResult replace(const std::string& path, std::span<const std::string_view> pieces,
                             const std::string& keptSuffix) = 0;
};
