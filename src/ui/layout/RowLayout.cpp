/*
 * Each cell starts at the running left, which then advances by its width plus the gap.
 */
#include "ui/layout/RowLayout.h"

namespace layout {

Row placeInRow(std::span<const int> widths, int left, int top, int height, int gap) {
  Row row;
  row.cells.reserve(widths.size());
  for (const int width : widths) {
    row.cells.push_back({left, top, width, height});
    left += width + gap;
  }
  row.next = left;
  return row;
}

}  // namespace layout
