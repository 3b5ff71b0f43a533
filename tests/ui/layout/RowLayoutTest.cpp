// Controls side by side at their natural widths.

#include <gtest/gtest.h>

#include <vector>

#include "ui/layout/PrintRect.h"
#include "ui/layout/RowLayout.h"

namespace {

using layout::Rect;

// Each cell starts at the previous cell's left plus its width plus the gap, and next adds the gap
// after the last cell too: "send modes" gives 72, 72+58+8=138, 232, 337, then 337+90+8=435. With
// no widths, next stays at left.
TEST(RowLayout, PlacesEachWidthAfterThePreviousOneAndTheGap) {
  struct Case {
    const char* name;
    std::vector<int> widths;
    int left;
    int gap;
    std::vector<int> lefts;
    int next;
  } cases[] = {
      {"label", {60}, 6, 6, {6}, 72},
      {"send modes", {58, 86, 97, 90}, 72, 8, {72, 138, 232, 337}, 435},
      {"no gap", {10, 20, 30}, 0, 0, {0, 10, 30}, 60},
      {"nothing", {}, 40, 8, {}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const layout::Row row = layout::placeInRow(c.widths, c.left, 4, 17, c.gap);
    // ASSERT ends the case before c.lefts is indexed when the counts differ.
    ASSERT_EQ(row.cells.size(), c.widths.size());
    for (std::size_t i = 0; i < row.cells.size(); ++i)
      EXPECT_EQ(row.cells[i], (Rect{c.lefts[i], 4, c.widths[i], 17})) << i;
    EXPECT_EQ(row.next, c.next);
  }
}

}  // namespace
