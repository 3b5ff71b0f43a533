/*
 * Keeps files in memory. Before each operation touches the `files` map or the `folders` set, it
 * asks failureAt whether a step added by fail() matches the path, and returns an error text built
 * with strerror if one does. Appender objects made by createForAppending hold a reference to the
 * store. They grow the entry for their path and count syncs, so they must not outlive the store.
 */
#include "doubles/FakeFileStore.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {
// Builds the "<path>: <message>" text that every failure here returns.
std::string systemError(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}
}  // namespace

// Grows the store's entry for its path.
class FakeFileStore::Appender : public AppendFile {
 public:
  Appender(FakeFileStore& store, std::string path) : m_store(store), m_path(std::move(path)) {}

  FileResult append(std::string_view bytes) override {
    if (const Failure* f = m_store.failureAt(Step::Append, m_path))
      return FileResult::failure(systemError(m_path, f->error));
    m_store.files[m_path].append(bytes);
    return {};
  }

  FileResult sync() override {
    if (const Failure* f = m_store.failureAt(Step::Sync, m_path))
      return FileResult::failure(systemError(m_path, f->error));
    ++m_store.syncs;
    return {};
  }

 private:
  FakeFileStore& m_store;
  std::string m_path;
};

void FakeFileStore::fail(Step step, int error, const std::string& path) {
  m_failures.push_back({step, error, path});
}

// Returns the earliest added failure for the step whose path is empty (which matches any path) or
// equal to `path`.
const FakeFileStore::Failure* FakeFileStore::failureAt(Step step, const std::string& path) const {
  for (const Failure& f : m_failures) {
    if (f.step == step && (f.path.empty() || f.path == path)) return &f;
  }
  return nullptr;
}

FileRead FakeFileStore::readPieces(const std::string& path, size_t pieceSize, size_t atMost,
                                   const std::function<bool(std::string_view)>& take) {
  const auto file = files.find(path);
  // A missing file is reported as Missing before any Open failure is checked, so fail(Open) on a
  // path absent from `files` still gives Missing.
  if (file == files.end()) return {FileRead::Status::Missing, {}, {}};
  if (const Failure* f = failureAt(Step::Open, path))
    return {FileRead::Status::Failed, {}, systemError(path, f->error)};
  const Failure* failsPartWay = failureAt(Step::Read, path);
  std::string_view bytes = std::string_view(file->second).substr(0, atMost);
  // Read and ShortRead halve the bytes left after the atMost cut: with 10 bytes and atMost 8, only
  // 4 are handed out.
  if (failsPartWay || failureAt(Step::ShortRead, path)) bytes = bytes.substr(0, bytes.size() / 2);
  // A pieceSize of 0 would never advance `at`, so it is raised to 1.
  pieceSize = std::max<size_t>(pieceSize, 1);
  for (size_t at = 0; at < bytes.size(); at += pieceSize)
    if (!take(bytes.substr(at, pieceSize))) break;
  // The Read error is reported only after the first half of the pieces has been handed out.
  if (failsPartWay) return {FileRead::Status::Failed, {}, systemError(path, failsPartWay->error)};
  return {FileRead::Status::Read, {}, {}};
}

FileResult FakeFileStore::replace(const std::string& path, std::span<const std::string_view> pieces,
                                  const std::string& keptSuffix) {
  // All four steps of a save are checked before anything changes, so a failure at any of them
  // leaves the target and the kept copy as they were.
  for (Step step : {Step::Open, Step::Write, Step::Fsync, Step::Rename}) {
    if (const Failure* f = failureAt(step, path)) return FileResult::failure(systemError(path, f->error));
  }
  // The old contents are copied to the kept name before the target is cleared, and only when a
  // suffix is given and the target exists.
  if (!keptSuffix.empty() && exists(path)) files[path + keptSuffix] = files[path];
  std::string& file = files[path];
  file.clear();
  for (std::string_view piece : pieces) file += piece;
  return {};
}

CreatedFile FakeFileStore::createForAppending(const std::string& path) {
  if (const Failure* f = failureAt(Step::Open, path)) return {nullptr, systemError(path, f->error)};
  // Creating truncates an existing entry, and the entry exists even before the first append.
  files[path].clear();
  return {std::make_unique<Appender>(*this, path), {}};
}

FileResult FakeFileStore::makeFolder(const std::string& path) {
  // Making a folder is subject to List failures.
  if (const Failure* f = failureAt(Step::List, path)) return FileResult::failure(systemError(path, f->error));
  // A path that is already a file cannot become a folder.
  if (files.count(path)) return FileResult::failure(systemError(path, ENOTDIR));
  folders.insert(path);
  return {};
}

FolderListing FakeFileStore::listFolder(const std::string& folder) {
  if (const Failure* f = failureAt(Step::List, folder)) return {false, {}, systemError(folder, f->error)};
  if (!folders.count(folder)) return {false, {}, systemError(folder, ENOENT)};
  FolderListing out;
  const std::string prefix = folder + "/";
  for (const auto& [path, bytes] : files) {
    // Only direct children are listed: for folder "d", "d/a" is listed as "a", but "d/sub/b" is
    // not, because a '/' follows the prefix.
    if (!path.starts_with(prefix) || path.find('/', prefix.size()) != std::string::npos) continue;
    out.files.push_back({path.substr(prefix.size()), bytes.size()});
  }
  return out;
}

FileResult FakeFileStore::remove(const std::string& path) {
  if (const Failure* f = failureAt(Step::Remove, path))
    return FileResult::failure(systemError(path, f->error));
  // Removing a path that is not in `files` succeeds with no change.
  files.erase(path);
  return {};
}
