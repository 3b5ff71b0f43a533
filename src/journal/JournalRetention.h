#pragma once
// JournalRetention: which journal files go when the folder holds more than
// its bound. The oldest go first (a file's name begins with the moment it
// was started, so names sort by age), until the rest fit; the file being
// written is never one of them, even when it alone is past the bound.
// Only files with the journal's ending count: the folder may hold others.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileStore.h"

namespace journal {

// The names to remove, oldest first.
std::vector<std::string> filesToRemove(std::vector<FolderFile> files, const std::string& current,
                                       std::uint64_t bound);

}  // namespace journal
