#pragma once
// HistoryFile: loading and saving "OldCmd" in the working directory.
// Start-up: load the file if it exists, otherwise create it (50 empty
// records). Shut-down: rewrite it only if it still exists (a file deleted
// while the program ran is not recreated). Saves go through
// FileStore::writeAtomically, so a failed save leaves the old file as it was.
// A file found damaged at start-up is left alone then, and kept aside as
// OldCmd.damaged-YYYYMMDD-hhmmss before the save writes a sound one.

#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "sending/CommandHistory.h"

namespace HistoryFile {
inline constexpr const char* kFileName = "OldCmd";

// Loads or creates. A file shorter than 12800 bytes, or unreadable, is an
// error (the history is left as it was).
FileResult loadOrCreate(FileStore& files, CommandHistory& history, const std::string& path = kFileName);
// Rewrites the file when it exists; does nothing otherwise. With
// `damagedAt`, the file there (found damaged) is kept aside under that time
// as it is replaced; when it cannot be kept nothing is written over it.
FileResult saveIfExists(FileStore& files, const CommandHistory& history, const std::string& path = kFileName,
                        std::optional<LocalTime> damagedAt = std::nullopt);
}  // namespace HistoryFile
