#pragma once
// Colors: the named colours of the program in one table. Each entry is either
// a fixed colour (the link indicator's green, yellow and red, the cream of the
// help lines, the yellow of the editor notice, the colours of the log's
// schemes) or a "system" colour, a role of the application palette read at
// the moment it is asked for, so it follows the desktop theme.
//
// Invariant: kColorTable holds one entry per ColorName, in the order of the
// enum, so a colour scheme can name its colours by ColorName and a cycle
// through schemes can index the table. Callers: ui/ when building the
// windows, and the controllers that recolour the port chooser, the log filter
// and the text areas.

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <array>
#include <cstddef>
#include <optional>

#include "records/StoredColour.h"

namespace colors {

enum class ColorName {
  Green,
  Yellow,
  Red,
  Blue,
  Aqua,
  Black,
  Cream,              // background of the twelve help and description lines
  WindowBackground,   // text entry areas (a white page in most themes)
  WindowText,         // text in those areas
  ButtonFace,         // buttons and panels, the main window's own background
  TooltipBackground,  // the pause view
};
inline constexpr std::size_t kColorCount = static_cast<std::size_t>(ColorName::TooltipBackground) + 1;

struct ColorEntry {
  ColorName name;
  QRgb rgb = 0;                                      // a fixed colour
  std::optional<QPalette::ColorRole> paletteRole{};  // or a system colour
};

constexpr ColorEntry fixedColor(ColorName name, int red, int green, int blue) {
  return {name, qRgb(red, green, blue), std::nullopt};
}
constexpr ColorEntry systemColor(ColorName name, QPalette::ColorRole role) {
  return {name, 0, role};
}

inline constexpr std::array<ColorEntry, kColorCount> kColorTable = {{
    fixedColor(ColorName::Green, 0, 255, 0),
    fixedColor(ColorName::Yellow, 255, 255, 0),
    fixedColor(ColorName::Red, 255, 0, 0),
    fixedColor(ColorName::Blue, 0, 0, 255),
    fixedColor(ColorName::Aqua, 0, 255, 255),
    fixedColor(ColorName::Black, 0, 0, 0),
    fixedColor(ColorName::Cream, 255, 251, 240),
    systemColor(ColorName::WindowBackground, QPalette::Base),
    systemColor(ColorName::WindowText, QPalette::Text),
    systemColor(ColorName::ButtonFace, QPalette::Button),
    systemColor(ColorName::TooltipBackground, QPalette::ToolTipBase),
}};

constexpr bool inNameOrder() {
  for (std::size_t i = 0; i < kColorTable.size(); ++i)
    if (static_cast<std::size_t>(kColorTable[i].name) != i) return false;
  return true;
}
static_assert(inNameOrder(), "kColorTable is indexed by ColorName");

inline QColor color(ColorName name) {
  const ColorEntry& entry = kColorTable[static_cast<std::size_t>(name)];
  if (entry.paletteRole) return QApplication::palette().color(*entry.paletteRole);
  return QColor(entry.rgb);
}

inline QColor green() {
  return color(ColorName::Green);
}
inline QColor yellow() {
  return color(ColorName::Yellow);
}
inline QColor red() {
  return color(ColorName::Red);
}
inline QColor blue() {
  return color(ColorName::Blue);
}
inline QColor aqua() {
  return color(ColorName::Aqua);
}
inline QColor black() {
  return color(ColorName::Black);
}
inline QColor cream() {
  return color(ColorName::Cream);
}
inline QColor windowBackground() {
  return color(ColorName::WindowBackground);
}
inline QColor windowText() {
  return color(ColorName::WindowText);
}
inline QColor buttonFace() {
  return color(ColorName::ButtonFace);
}
inline QColor tooltipBackground() {
  return color(ColorName::TooltipBackground);
}

// The palette role that stands for each system colour index a stored colour
// may name (0 scroll bar, 5 window, 8 window text, 11 inactive border,
// 15 button face, 24 tooltip background, 30 menu bar, ...). Roles the
// toolkit lacks take the nearest one: the borders and 3-D shades its
// shades of the button colour, the captions its highlight.
inline constexpr std::array<QPalette::ColorRole, StoredColour::kLastSystemIndex + 1> kSystemColourRoles = {{
    QPalette::Button,           // 0 scroll bar
    QPalette::Dark,             // 1 desktop
    QPalette::Highlight,        // 2 active caption
    QPalette::Mid,              // 3 inactive caption
    QPalette::Window,           // 4 menu
    QPalette::Base,             // 5 window
    QPalette::Shadow,           // 6 window frame
    QPalette::WindowText,       // 7 menu text
    QPalette::Text,             // 8 window text
    QPalette::HighlightedText,  // 9 caption text
    QPalette::Mid,              // 10 active border
    QPalette::Midlight,         // 11 inactive border
    QPalette::Dark,             // 12 application workspace
    QPalette::Highlight,        // 13 highlight
    QPalette::HighlightedText,  // 14 highlighted text
    QPalette::Button,           // 15 button face
    QPalette::Mid,              // 16 button shadow
    QPalette::PlaceholderText,  // 17 grey text
    QPalette::ButtonText,       // 18 button text
    QPalette::WindowText,       // 19 inactive caption text
    QPalette::Light,            // 20 button highlight
    QPalette::Shadow,           // 21 3-D dark shadow
    QPalette::Midlight,         // 22 3-D light
    QPalette::ToolTipText,      // 23 tooltip text
    QPalette::ToolTipBase,      // 24 tooltip background
    QPalette::Window,           // 25 (unused)
    QPalette::Link,             // 26 hot-tracked item
    QPalette::Highlight,        // 27 active caption gradient
    QPalette::Mid,              // 28 inactive caption gradient
    QPalette::Highlight,        // 29 menu highlight
    QPalette::Window,           // 30 menu bar
}};

// The screen colour of a stored one: its RGB, or the theme's colour for a
// system index, read now. A value that is no colour gives black; callers
// check isValid() first.
inline QColor fromStored(StoredColour stored) {
  if (stored.isSystem() && stored.isValid())
    return QApplication::palette().color(kSystemColourRoles[static_cast<std::size_t>(stored.systemIndex())]);
  if (!stored.isValid()) return QColor(0, 0, 0);
  return QColor(stored.red(), stored.green(), stored.blue());
}

}  // namespace colors
