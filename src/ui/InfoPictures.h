#pragma once
// InfoPictures: the four pictures of the about window, drawn by code (no
// image file to ship), the same on every run and every machine:
//   - bench(): 253 x 309, a small board on a bench wired to a serial
//     connector, with the bits of one character running along the cable;
//   - frame(): 107 x 75, one character on the line: start bit, eight data
//     bits, stop bit;
//   - screen(): 107 x 75, a terminal screen with a line sent and its answer;
//   - chip(): 107 x 75, a microcontroller with its transmit and receive pins.

#include <QImage>

namespace infopictures {

inline constexpr int kLargeWidth = 253;
inline constexpr int kLargeHeight = 309;
inline constexpr int kSmallWidth = 107;
inline constexpr int kSmallHeight = 75;

QImage bench();
QImage frame();
QImage screen();
QImage chip();

}  // namespace infopictures
