#include "macros/MacroFile.h"

#include <algorithm>
#include <utility>

#include "macros/MacroStore.h"
#include "platform/DamagedFile.h"

namespace MacroFile {

namespace {
// Copies the whole records of `bytes` into the store, list 1 first, up to
// the first one without the magic number (which stays in memory as read).
// True when all 100 were there and sound.
bool takeRecords(std::string_view bytes, MacroStore& store) {
  const size_t whole = std::min<size_t>(bytes.size() / MacroStore::kRecordSize, MacroStore::kLists);
  for (size_t i = 0; i < whole; ++i) {
    const int n = static_cast<int>(i) + 1;
    store.loadRecord(n, {reinterpret_cast<const unsigned char*>(bytes.data()) + i * MacroStore::kRecordSize,
                         MacroStore::kRecordSize});
    if (!store.hasMagic(n)) return false;
  }
  return whole == static_cast<size_t>(MacroStore::kLists);
}
}  // namespace

FileResult LoadCmdConfig(FileStore& files, const Clock& clock, MacroStore& store,
                         const std::function<void()>& warnDamaged, const std::string& path) {
  FileRead file = files.read(path, MacroStore::kImageSize);
  if (file.failed()) return FileResult::failure(std::move(file.error));
  if (!file.missing() && takeRecords(file.bytes, store)) return {};
  file.bytes = {};  // 10 MB no longer needed

  if (warnDamaged) warnDamaged();
  FileResult kept;
  if (!file.missing()) kept = keepDamaged(files, path, clock.now());
  store.ResetMacroStore();
  // Never write over a damaged file that could not be put aside.
  if (!kept.ok) return kept;
  return WriteCmdConfig(files, store, path);
}

FileResult WriteCmdConfig(FileStore& files, const MacroStore& store, const std::string& path) {
  const std::vector<std::string_view> pieces = store.imagePieces();
  return files.writeAtomically(path, pieces);
}

}  // namespace MacroFile
