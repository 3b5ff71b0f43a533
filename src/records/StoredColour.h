#pragma once
// StoredColour: a colour as the data files keep it, one 32-bit value. With
// top byte 0 it is an RGB colour laid out 0x00BBGGRR; with top byte 0xFF it
// names a system colour, a role of the desktop theme, by the index in its
// low byte (0x0F button face, 0x08 window text, 0x05 window background).
// Indexes run 0..30; anything else (another top byte, bits in the middle
// bytes, a larger index) is no colour at all and isValid() says so.
// A plain value, no toolkit: ui/Colors turns it into a screen colour.

#include <cstdint>

struct StoredColour {
  std::uint32_t value = 0;

  static constexpr int kLastSystemIndex = 30;

  static constexpr StoredColour rgb(int red, int green, int blue) {
    return {static_cast<std::uint32_t>(red & 0xFF) | static_cast<std::uint32_t>(green & 0xFF) << 8 |
            static_cast<std::uint32_t>(blue & 0xFF) << 16};
  }
  static constexpr StoredColour system(int index) {
    return {0xFF000000u | static_cast<std::uint32_t>(index & 0xFF)};
  }

  constexpr bool isSystem() const { return (value >> 24) == 0xFF; }
  constexpr int systemIndex() const { return static_cast<int>(value & 0xFF); }
  constexpr int red() const { return static_cast<int>(value & 0xFF); }
  constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
  constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFF); }
  constexpr bool isValid() const {
    if ((value >> 24) == 0) return true;
    return isSystem() && (value & 0x00FFFF00u) == 0 && systemIndex() <= kLastSystemIndex;
  }

  constexpr bool operator==(const StoredColour&) const = default;
};

// The system colours the program itself names.
namespace systemcolour {
inline constexpr StoredColour kWindow = StoredColour::system(5);
inline constexpr StoredColour kWindowText = StoredColour::system(8);
inline constexpr StoredColour kInactiveBorder = StoredColour::system(11);
inline constexpr StoredColour kButtonFace = StoredColour::system(15);
inline constexpr StoredColour kMenuBar = StoredColour::system(30);
}  // namespace systemcolour
