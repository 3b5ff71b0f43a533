/*
 * Loads and saves the command history file through FileStore, reading exactly
 * CommandHistory::kFileSize bytes and writing the history's records atomically.
 */
#include "sending/HistoryFile.h"

#include <utility>

#include "platform/DamagedFile.h"

namespace HistoryFile {

FileResult loadOrCreate(FileStore& files, CommandHistory& history, const std::string& path) {
  FileRead file = files.readExact(path, CommandHistory::kFileSize);
  // A missing file is created from the records currently in memory.
  if (file.missing()) return files.writeAtomically(path, history.records());
  // A damaged file must not wipe what is in memory.
  if (file.failed()) return FileResult::failure(std::move(file.error));
  history.fromRecords(file.bytes);
  return {};
}

FileResult saveIfExists(FileStore& files, const CommandHistory& history, const std::string& path,
                        std::optional<LocalTime> damagedAt) {
  // A file that is absent at save time is not recreated.
  if (!files.exists(path)) return {};
  if (damagedAt) return files.writeKeepingOld(path, history.records(), damagedSuffix(*damagedAt));
  return files.writeAtomically(path, history.records());
}

}  // namespace HistoryFile
