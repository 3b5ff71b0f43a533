#pragma once
// RowLayout: controls set side by side at their natural widths, left to
// right with a fixed gap, as the send-mode row of the log panel is laid out.
// The widths are measured by the caller (the toolkit knows the captions'
// widths); this only adds them up. Pure arithmetic, no toolkit.

#include <span>
#include <vector>

#include "ui/layout/Rect.h"

namespace layout {

struct Row {
  std::vector<Rect> cells;  // one per width, in order
  int next = 0;             // where a following control would start: after the last gap
};

Row placeInRow(std::span<const int> widths, int left, int top, int height, int gap);

}  // namespace layout
