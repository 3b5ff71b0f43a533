#pragma once
// WindowPlacement: where the main window was when it was last closed, kept
// in the second settings file (app/SettingsIni) because the record has no
// room for it. Start-up puts the window back there only when it still lies
// whole on one of the screens (a monitor unplugged since, or a smaller
// desktop, must not leave it out of sight); otherwise the window opens
// centred as designed. Plain rectangles, no toolkit: the settings
// controller measures the screens and moves the window.

#include <optional>
#include <span>

#include "app/SettingsIni.h"
#include "ui/layout/Rect.h"

namespace WindowPlacement {

struct Placement {
  layout::Rect normal;  // the client area outside a maximised state
  bool maximized = false;
  bool operator==(const Placement&) const = default;
};

// What the file holds; nothing when it holds no size.
std::optional<Placement> read(const SettingsIni::Values& values);
void write(SettingsIni::Values& values, const Placement& placement);

// True when `window` lies whole inside one of `screens` (their free areas).
bool fitsAScreen(const layout::Rect& window, std::span<const layout::Rect> screens);

}  // namespace WindowPlacement
