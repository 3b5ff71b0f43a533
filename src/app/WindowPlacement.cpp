/*
 * Converts the main window's placement to and from settings values, and tests whether a rectangle
 * lies whole on one screen, so start-up can decide between restoring and centring.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

std::optional<Placement> read(const SettingsIni::Values& values) {
  const layout::Rect normal{values.integer(SettingsIni::kWindowLeft), values.integer(SettingsIni::kWindowTop),
                            values.integer(SettingsIni::kWindowWidth),
                            values.integer(SettingsIni::kWindowHeight)};
  // A width or height of zero or less counts as no stored placement, and the caller then centres
  // the window.
  if (normal.width <= 0 || normal.height <= 0) return std::nullopt;
  return Placement{normal, values.flag(SettingsIni::kWindowMaximized)};
}

void write(SettingsIni::Values& values, const Placement& placement) {
  values.set(SettingsIni::kWindowLeft, placement.normal.left);
  values.set(SettingsIni::kWindowTop, placement.normal.top);
  values.set(SettingsIni::kWindowWidth, placement.normal.width);
  values.set(SettingsIni::kWindowHeight, placement.normal.height);
  values.set(SettingsIni::kWindowMaximized, placement.maximized);
}

// Edges may touch: a 800x600 window at 0,0 fits a 1920x1080 screen at 0,0, but one with left -10
// does not. An empty screen list gives false.
bool fitsAScreen(const layout::Rect& window, std::span<const layout::Rect> screens) {
  return std::any_of(screens.begin(), screens.end(), [&](const layout::Rect& screen) {
    return window.left >= screen.left && window.top >= screen.top && window.right() <= screen.right() &&
           window.bottom() <= screen.bottom();
  });
}

}  // namespace WindowPlacement
