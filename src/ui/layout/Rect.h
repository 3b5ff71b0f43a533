#pragma once
// Plain rectangles and sizes in pixels for the layout rules, so the rules
// build into the core without the toolkit. A rectangle is relative to its
// control's parent, as the window's geometry tables give it.

namespace layout {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace layout
