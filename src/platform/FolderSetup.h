#pragma once
// FolderSetup: makes the data folder that DataFolder chose, before main()
// moves the program into it. The files inside it, and the journal's folder
// (FileStore::makeFolder), go through the FileStore.

#include <string>

namespace FolderSetup {

struct Prepared {
  bool ok = true;
  bool created = false;  // the folder did not exist before
  std::string error;     // the system's text when !ok
};

// Makes sure `path` is a folder, creating it and its missing parents.
Prepared prepare(const std::string& path);

}  // namespace FolderSetup
