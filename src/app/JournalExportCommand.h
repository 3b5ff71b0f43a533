#pragma once
// JournalExportCommand: `quorvane --export-journal FILE [--hex] [--stamps]
// [--separation MS] [--csv] [--utf8]`, for scripts: the journal spelt out on the
// standard output in UTF-8, with no window. A journal cut short by a crash
// is exported up to its last whole record and the rest is told on the
// error output; a file that cannot be read or is no journal is an error.

#include <cstdio>
#include <string>

#include "journal/JournalExport.h"

class FileStore;

struct JournalExportRequest {
  std::string path;
  ExportLook look;
};

// The exit code: 0 when the journal was exported, 1 when it could not be.
int exportJournal(FileStore& files, const JournalExportRequest& request, std::FILE* out, std::FILE* err);
