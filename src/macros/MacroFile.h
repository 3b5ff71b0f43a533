#pragma once
// MacroFile: the file "CmdConfig" in the working directory, the image of
// the MacroStore: exactly 100 records of 102,580 bytes, no header.
//
// LoadCmdConfig runs once at start-up and reads the file record by record
// straight into the store, through a buffer of one record, so start-up
// never holds a second copy of the file. A missing file, fewer than 100
// whole records, or a record among the first 100 without the magic number
// makes the file damaged: the caller's warning is shown, every list is
// reset, and the file is written anew, a file that is there being kept as
// "CmdConfig.damaged-YYYYMMDD-hhmmss" (time from the Clock). Records after
// the 100th are never read. A file that cannot be read (no permission, a
// link to nothing, an I/O error) is an error: the store holds the default
// lists, the file is left alone, and the first save that replaces it keeps
// it aside the same way; where it cannot be kept, that save is refused and
// the store keeps the edits. WriteCmdConfig saves the whole store
// atomically, straight from the store's own pages (zeros for those it never
// wrote), so a failed save leaves the old file intact.
// Owner: Terminal; callers: start-up and the save of the macro editor.

#include <functional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileStore.h"

class MacroStore;

class MacroFile {
 public:
  static constexpr const char* kFileName = "CmdConfig";

  MacroFile(FileStore& files, const Clock& clock, std::string path = kFileName);

  // `warnDamaged` shows the message of a damaged file; it runs before the
  // file is touched.
  FileResult LoadCmdConfig(MacroStore& store, const std::function<void()>& warnDamaged);
  FileResult WriteCmdConfig(const MacroStore& store);

  // The file on disk was never read into the store (it could not be, or was
  // damaged and not yet kept aside): the next save keeps it.
  bool unread() const { return m_unread; }

  // One record of the file into list n (1..100): true when it is whole and
  // carries the magic number. A record cut short is not taken.
  static bool takeRecord(MacroStore& store, int n, std::string_view record);

 private:
  FileStore& m_files;
  const Clock& m_clock;
  std::string m_path;
  bool m_unread = false;
};
