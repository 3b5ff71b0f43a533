#include "doubles/FakeFileStore.h"

#include <cstring>
#include <memory>
#include <utility>

namespace {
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

 private:
  FakeFileStore& m_store;
  std::string m_path;
};

void FakeFileStore::fail(Step step, int error, const std::string& path) {
  m_failures.push_back({step, error, path});
}

const FakeFileStore::Failure* FakeFileStore::failureAt(Step step, const std::string& path) const {
  for (const Failure& f : m_failures) {
    if (f.step == step && (f.path.empty() || f.path == path)) return &f;
  }
  return nullptr;
}

FileRead FakeFileStore::read(const std::string& path, size_t atMost) {
  const auto file = files.find(path);
  if (file == files.end()) return {FileRead::Status::Missing, {}, {}};
  for (Step step : {Step::Open, Step::Read}) {
    if (const Failure* f = failureAt(step, path))
      return {FileRead::Status::Failed, {}, systemError(path, f->error)};
  }
  std::string bytes = file->second.substr(0, atMost);
  if (failureAt(Step::ShortRead, path)) bytes.resize(bytes.size() / 2);
  return {FileRead::Status::Read, std::move(bytes), {}};
}

FileResult FakeFileStore::writeAtomically(const std::string& path, std::span<const std::string_view> pieces) {
  for (Step step : {Step::Open, Step::Write, Step::Fsync, Step::Rename}) {
    if (const Failure* f = failureAt(step, path)) return FileResult::failure(systemError(path, f->error));
  }
  std::string& file = files[path];
  file.clear();
  for (std::string_view piece : pieces) file += piece;
  return {};
}

FileResult FakeFileStore::rename(const std::string& from, const std::string& to) {
  const auto file = files.find(from);
  if (file == files.end()) return FileResult::failure(systemError(from, ENOENT));
  if (const Failure* f = failureAt(Step::Rename, from))
    return FileResult::failure(systemError(from, f->error));
  std::string bytes = std::move(file->second);
  files.erase(file);
  files[to] = std::move(bytes);
  return {};
}

CreatedFile FakeFileStore::createForAppending(const std::string& path) {
  if (const Failure* f = failureAt(Step::Open, path)) return {nullptr, systemError(path, f->error)};
  files[path].clear();
  return {std::make_unique<Appender>(*this, path), {}};
}
