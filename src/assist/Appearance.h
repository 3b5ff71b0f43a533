#pragma once
// Appearance: the rules behind the look of the main window, without the
// toolkit. The six colour schemes "Colors" steps through (a background and a
// text colour for the six text areas, as the settings file stores them), the
// colours the text areas have before the user chooses any, and the limits
// and step of the log's font size. Used by the appearance controller and by
// the settings file, which falls back to these design values when what it
// reads is out of range.

#include <array>
#include <cstddef>

#include "records/StoredColour.h"

namespace appearance {

struct ColourPair {
  StoredColour background;
  StoredColour text;
  constexpr bool operator==(const ColourPair&) const = default;
};

// In the order the presses of "Colors" apply them, from the first press
// after start-up; the seventh press applies the first again.
inline constexpr std::array<ColourPair, 6> kColourSchemes = {{
    {systemcolour::kInactiveBorder, systemcolour::kWindowText},
    {systemcolour::kMenuBar, systemcolour::kWindowText},
    {StoredColour::rgb(0, 255, 255), systemcolour::kWindowText},   // aqua
    {StoredColour::rgb(0, 0, 0), StoredColour::rgb(0, 255, 0)},    // lime on black
    {StoredColour::rgb(255, 0, 0), StoredColour::rgb(0, 0, 255)},  // blue on red
    {systemcolour::kWindow, systemcolour::kWindowText},
}};

// The text areas take the window's own face until colours are chosen.
inline constexpr ColourPair kDesignColours{systemcolour::kButtonFace, systemcolour::kWindowText};

inline constexpr int kMinFontSize = 2;
inline constexpr int kMaxFontSize = 100;
inline constexpr int kDesignFontSize = 8;

constexpr bool fontSizeInRange(int size) {
  return size >= kMinFontSize && size <= kMaxFontSize;
}

// One click of the font-size arrows: one point up or down, never past the
// limits.
constexpr int stepFontSize(int size, bool up) {
  if (up) return size < kMaxFontSize ? size + 1 : size;
  return size > kMinFontSize ? size - 1 : size;
}

// A pair the user could read: both colours are colours, and the text is not
// written in its own background.
constexpr bool readable(const ColourPair& colours) {
  return colours.background.isValid() && colours.text.isValid() && colours.background != colours.text;
}

}  // namespace appearance
