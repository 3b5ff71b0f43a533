// The colour table: every named colour gives its design value, and the
// system colours follow the application palette when the theme changes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "ui/Colors.h"

namespace {

using colors::ColorName;

// A palette with a distinct colour in every role the table reads, so a
// colour taken from the wrong role shows.
QPalette markedPalette() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Base, QColor(1, 2, 3));
  palette.setColor(QPalette::Text, QColor(4, 5, 6));
  palette.setColor(QPalette::Button, QColor(7, 8, 9));
  palette.setColor(QPalette::ToolTipBase, QColor(10, 11, 12));
  palette.setColor(QPalette::Window, QColor(13, 14, 15));
  return palette;
}

TEST(ColorsTest, EveryNameGivesItsColour) {
  const QPalette original = QApplication::palette();
  QApplication::setPalette(markedPalette());
  struct Row {
    ColorName name;
    QColor expected;
  } rows[] = {
      {ColorName::Green, QColor(0, 255, 0)},
      {ColorName::Yellow, QColor(255, 255, 0)},
      {ColorName::Red, QColor(255, 0, 0)},
      {ColorName::Blue, QColor(0, 0, 255)},
      {ColorName::Aqua, QColor(0, 255, 255)},
      {ColorName::Black, QColor(0, 0, 0)},
      {ColorName::Cream, QColor(255, 251, 240)},
      {ColorName::WindowBackground, QColor(1, 2, 3)},
      {ColorName::WindowText, QColor(4, 5, 6)},
      {ColorName::ButtonFace, QColor(7, 8, 9)},
      {ColorName::TooltipBackground, QColor(10, 11, 12)},
  };
  static_assert(sizeof(rows) / sizeof(rows[0]) == colors::kColorCount, "one row per name");
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.name));
    EXPECT_EQ(colors::color(row.name), row.expected);
    EXPECT_EQ(colors::color(row.name).alpha(), 255);
  }
  // The named helpers are the same table.
  EXPECT_EQ(colors::buttonFace(), QColor(7, 8, 9));
  EXPECT_EQ(colors::cream(), QColor(255, 251, 240));

  // A later theme change is seen at once: nothing is cached.
  QPalette changed = markedPalette();
  changed.setColor(QPalette::Button, QColor(20, 21, 22));
  QApplication::setPalette(changed);
  EXPECT_EQ(colors::color(ColorName::ButtonFace), QColor(20, 21, 22));
  QApplication::setPalette(original);
}

}  // namespace
