/*
 * Loads the macro store from its file one fixed-size record at a time and saves it back whole.
 * LoadCmdConfig passes each record to takeRecord and ends at the first one that is short or has no
 * magic number. A read failure resets the store and marks the disk file unread. A missing or
 * damaged file gets the caller's warning, a reset store and an immediate rewrite. While m_unread
 * is set, WriteCmdConfig keeps the old file aside under a Clock-stamped damaged suffix, and a
 * successful save clears it.
 */
#include "macros/MacroFile.h"

#include <utility>
#include <vector>

#include "macros/MacroStore.h"
#include "platform/DamagedFile.h"

MacroFile::MacroFile(FileStore& files, const Clock& clock, std::string path)
    : m_files(files), m_clock(clock), m_path(std::move(path)) {}

bool MacroFile::takeRecord(MacroStore& store, int n, std::string_view record) {
  if (record.size() != MacroStore::kRecordSize) return false;
  store.loadRecord(n, {reinterpret_cast<const unsigned char*>(record.data()), record.size()});
  // The record is loaded before the check, so one without the magic number still sits in list n
  // until the reset that follows.
  return store.hasMagic(n);
}

FileResult MacroFile::LoadCmdConfig(MacroStore& store, const std::function<void()>& warnDamaged) {
  // List 1 first, up to the first record that is cut short or has no magic
  // number (which stays in memory as read).
  int lists = 0;
  bool sound = true;
  const FileRead file = m_files.readPieces(m_path, MacroStore::kRecordSize, MacroStore::kImageSize,
                                           [&](std::string_view record) {
                                             sound = takeRecord(store, ++lists, record);
                                             return sound;
                                           });
  if (file.failed()) {
    // What was read before the failure is not used.
    store.ResetMacroStore();
    m_unread = true;
    return FileResult::failure(file.error);
  }
  if (!file.missing() && sound && lists == MacroStore::kLists) return {};

  if (warnDamaged) warnDamaged();
  store.ResetMacroStore();
  // A missing file leaves nothing to keep aside, so the rewrite is a plain atomic write.
  m_unread = !file.missing();
  return WriteCmdConfig(store);
}

FileResult MacroFile::WriteCmdConfig(const MacroStore& store) {
  const std::vector<std::string_view> pieces = store.imagePieces();
  const FileResult saved = m_unread ? m_files.writeKeepingOld(m_path, pieces, damagedSuffix(m_clock.now()))
                                    : m_files.writeAtomically(m_path, pieces);
  if (saved.ok) m_unread = false;
  return saved;
}
