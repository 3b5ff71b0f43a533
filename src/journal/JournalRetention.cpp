/*
 * Picks journal files to delete, oldest name first, until the total size of the journal files fits
 * the bound, skipping the file being written.
 */
#include "journal/JournalRetention.h"

#include <algorithm>

#include "journal/JournalFormat.h"

namespace journal {

std::vector<std::string> filesToRemove(std::vector<FolderFile> files, const std::string& current,
                                       std::uint64_t bound) {
  std::erase_if(files, [](const FolderFile& f) { return !f.name.ends_with(kFileSuffix); });
  std::sort(files.begin(), files.end(),
            [](const FolderFile& a, const FolderFile& b) { return a.name < b.name; });
  std::uint64_t total = 0;
  for (const FolderFile& f : files) total += f.size;
  std::vector<std::string> out;
  for (const FolderFile& f : files) {
    // For example, .qvj files of 5, 4 and 3 MiB under a 6 MiB bound lose the first two, leaving 3
    // MiB.
    if (total <= bound) break;
    if (f.name == current) continue;
    out.push_back(f.name);
    total -= f.size;
  }
  return out;
}

}  // namespace journal
