#pragma once
// DataFolder: where the program keeps its data files ("OldCmd", "CmdConfig",
// "ConfigTerminal", "Quorvane.ini") and its logs. They are opened by bare
// name, so the folder is simply the working directory: started from a shell
// the program stays in the current directory; the menu entry asks for a
// folder of its own ($XDG_DATA_HOME/quorvane, by default
// ~/.local/share/quorvane); and --data-dir names any folder. Pure:
// platform/FolderSetup makes the folder.

#include <optional>
#include <string>

namespace DataFolder {

// What the command line asked for.
struct Request {
  std::optional<std::string> dataDir;  // --data-dir DIR
  bool ownFolder = false;              // --own-data-dir, as the menu entry starts it
};

// The environment the choice depends on; an unset variable is empty.
struct Environment {
  std::string xdgDataHome;
  std::string home;
};

// The folder to work in; empty means the current directory. An explicit
// --data-dir wins over the own folder. $XDG_DATA_HOME counts only when it is
// an absolute path (a relative one is ignored, as the base directory rules
// say); without it and without an absolute $HOME the program stays where it
// was started.
std::string choose(const Request& request, const Environment& env);

}  // namespace DataFolder
