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

}  // namespace colors
