#pragma once
// Rectangles printed as {left, top, width, height} in test failures.

#include <ostream>

#include "ui/layout/Rect.h"

namespace layout {

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

}  // namespace layout
