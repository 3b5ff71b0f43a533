#pragma once
// FileViewLayout: where the command file's path stands while a command file
// is on show. STListName then reaches from its own left edge to 20 pixels
// short of ButtonReadFile's left edge (552 pixels at the design size), so a
// long path has room over the hidden list controls. Re-applied with the
// current left edges whenever the macro panel's controls move.

namespace layout {

constexpr int fileViewNameWidth(int nameLeft, int readFileLeft) {
  return nameLeft + readFileLeft - 20;
}

}  // namespace layout
