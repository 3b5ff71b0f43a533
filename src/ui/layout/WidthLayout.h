#pragma once
// WidthLayout: the horizontal half of a layout pass. The window's width
// change d (against the design width) stretches the panels and the text
// fields by d and moves the controls to their right by d; the macro grid
// takes d in sevenths: each of the five narrow columns one seventh, the wide
// sixth column two, and the remainder of d / 7 goes to no column. Every left
// and width comes from the layout base, never from the previous pass.
// Widths far below the design width stop at zero. Used by arrange().

#include "ui/layout/MainLayout.h"

namespace layout {

// What each narrow macro column gains: d / 7, truncated toward zero.
int gridShare(int widthChange);

// The width of the command file's name line, which ends 4 pixels before the
// file button: its own left plus the button's left, less 20 (left 8 gives
// 552 at the design width).
int commandFileNameWidth(int nameLeft, int readFileLeft);

// Sets the lefts and widths of `g` for a width change of d against `base`;
// tops and heights stay as they are.
void fitToWidth(MainGeometry& g, const MainGeometry& base, int widthChange, bool commandFileLoaded);

}  // namespace layout
