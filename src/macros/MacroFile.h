#pragma once
// MacroFile: the file "CmdConfig" in the working directory, the image of
// the MacroStore: exactly 100 records of 102,580 bytes, no header.
//
// LoadCmdConfig runs once at start-up. A missing file, fewer than 100 whole
// records, or a record among the first 100 without the magic number makes
// the file damaged: the caller's warning is shown, a file that is there is
// kept as "CmdConfig.damaged-YYYYMMDD-hhmmss" (time from the Clock), every
// list is reset and the file is written anew. Records after the 100th are
// never read. A file that cannot be read at all is an error: the store
// stays as it was and the file is left alone. WriteCmdConfig saves the
// whole store through FileStore::writeAtomically, straight from the store's
// own pages (zeros for those it never wrote), so a failed save leaves the
// old file intact.
// Callers: Terminal (start-up) and the save of the macro editor.

#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/FileStore.h"

class MacroStore;

namespace MacroFile {
inline constexpr const char* kFileName = "CmdConfig";

// `warnDamaged` shows the message of a damaged file; it runs before the file
// is touched.
FileResult LoadCmdConfig(FileStore& files, const Clock& clock, MacroStore& store,
                         const std::function<void()>& warnDamaged, const std::string& path = kFileName);
FileResult WriteCmdConfig(FileStore& files, const MacroStore& store, const std::string& path = kFileName);
}  // namespace MacroFile
