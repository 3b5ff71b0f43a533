#pragma once
// FakeFileStore: files in memory, keyed by path, with any step of a file
// operation made to fail on demand, so a test reaches each error path
// without filling a disk or changing permissions:
//   files.fail(FakeFileStore::Step::Write, ENOSPC);
// makes every later save fail at its write with "<path>: No space left on
// device", until clearFailures(). A save passes its steps in the order the
// real one does (open the temporary file, write, fsync, keep the old file
// aside when asked, rename over the target) and changes the target only when
// all of them succeed. A read hands out pieces of the file as the real one
// does. A file created for appending is an entry of `files` that grows with
// each append (a sync only counts in `syncs`); creating it fails at Open.
// A folder is an entry of `folders`; its files are the entries of `files`
// whose path is the folder's followed by "/" and a name. There are no links.

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/FileStore.h"

class FakeFileStore : public FileStore {
 public:
  enum class Step {
    Open,       // opening for reading, creating a save's temporary file or a file for appending
    Read,       // a read that fails part-way: the pieces of the first half come, then the error
    ShortRead,  // a read that ends early: half the bytes, no error
    Write,
    Fsync,
    Rename,  // the renames of a save: keeping the old file aside, and putting the new one in place
    Append,  // an append to a file created for appending
    Sync,    // a sync of a file created for appending
    Remove,  // removing a file
    List,    // listing a folder, or making one
  };

  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  int syncs = 0;

  // Makes `step` fail with the text of `error` (an errno value; a short
  // read has none) on `path`, or on every path when it is empty.
  void fail(Step step, int error = EIO, const std::string& path = {});
  void clearFailures() { m_failures.clear(); }

  bool exists(const std::string& path) override { return files.count(path) > 0; }
  FileRead readPieces(const std::string& path, size_t pieceSize, size_t atMost,
                      const std::function<bool(std::string_view)>& take) override;
  CreatedFile createForAppending(const std::string& path) override;
  FileResult makeFolder(const std::string& path) override;
  FolderListing listFolder(const std::string& folder) override;
  FileResult remove(const std::string& path) override;

 protected:
  FileResult replace(const std::string& path, std::span<const std::string_view> pieces,
                     const std::string& keptSuffix) override;

 private:
  class Appender;

  struct Failure {
    Step step;
    int error;
    std::string path;
  };
  // The failure set for `step` on `path`; nullptr when the step succeeds.
  const Failure* failureAt(Step step, const std::string& path) const;

  std::vector<Failure> m_failures;
};
