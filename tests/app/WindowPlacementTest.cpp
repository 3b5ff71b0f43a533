// Where the window opens: back where it was only while that lies whole on
// one of the screens there are now.
#include <gtest/gtest.h>

#include <vector>

#include "app/WindowPlacement.h"

namespace {

using layout::Rect;

// A window that touches two screens fails even when the two together cover it. In "across both", x
// runs from 1000 to 1959 and crosses the first screen's right edge at 1366. "Past the first's
// bottom" ends at y 838, beyond the first screen's 740, and at x 1059 it is nowhere near the
// second screen.
TEST(WindowPlacementTest, AWindowFitsWhenItLiesWholeOnOneScreen) {
  // A laptop panel and, to its right, a larger monitor set lower.
  const std::vector<Rect> twoScreens = {{0, 0, 1366, 740}, {1366, 100, 1920, 1050}};
  // Each case carries its own screen list. This lets the same window, already shown to fit the
  // second screen, be tried again after that monitor has gone.
  const struct {
    const char* what;
    Rect window;
    std::vector<Rect> screens;
    bool fits;
  } cases[] = {
      {"inside the first", {100, 50, 959, 600}, twoScreens, true},
      {"exactly the first", {0, 0, 1366, 740}, twoScreens, true},
      {"inside the second", {2000, 300, 959, 788}, twoScreens, true},
      {"past the first's bottom", {100, 50, 959, 788}, twoScreens, false},
      {"across both", {1000, 200, 959, 600}, twoScreens, false},
      {"above the second, beside the first", {1400, 20, 400, 300}, twoScreens, false},
      {"left of every screen", {-10, 50, 400, 300}, twoScreens, false},
      {"on a monitor unplugged since", {2000, 300, 959, 788}, {{0, 0, 1366, 740}}, false},
      {"no screens at all", {0, 0, 10, 10}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WindowPlacement::fitsAScreen(c.window, c.screens), c.fits);
  }
}

TEST(WindowPlacementTest, APlaceWrittenReadsBackAndNoSizeIsNoPlace) {
  SettingsIni::Values values;
  // Values with no Window section give no placement at all, not a zero-sized rectangle.
  EXPECT_FALSE(WindowPlacement::read(values).has_value());

  // A negative left edge, as for a screen to the left of the main one, must come back unchanged,
  // and so must the flag saved beside the rectangle.
  const WindowPlacement::Placement placed{{-1200, 35, 959, 788}, true};
  WindowPlacement::write(values, placed);
  EXPECT_EQ(WindowPlacement::read(values), placed);

  // Each bad size is appended after a section that is otherwise complete. A zero, a negative or a
  // non-numeric width or height must each make read give back no placement rather than a partial
  // one.
  for (const char* size : {"width=0", "width=-959", "height=x"}) {
    SCOPED_TRACE(size);
    const IniText::Parsed parsed =
        IniText::parse(std::string("[Window]\nleft=1\ntop=1\nwidth=959\nheight=788\n") + size + "\n");
    EXPECT_FALSE(WindowPlacement::read(SettingsIni::Values(parsed.entries)).has_value());
  }
}

}  // namespace
