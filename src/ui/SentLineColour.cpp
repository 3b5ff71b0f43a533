#include "ui/SentLineColour.h"

#include <array>
#include <cmath>

namespace sentline {

namespace {

// In order of preference: dark blue and purple on light backgrounds, yellow
// and white on dark ones, black on a bright saturated one.
constexpr std::array<Rgb, 6> kCandidates = {{
    {0, 0, 200},
    {128, 0, 160},
    {160, 0, 0},
    {255, 255, 0},
    {255, 255, 255},
    {0, 0, 0},
}};

constexpr double kReadable = 4.5;
// Farther apart than this (summed channel differences) the eye does not
// take the sent colour for the text colour.
constexpr int kDistinct = 180;

double channel(int value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

int distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

double contrast(Rgb a, Rgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Rgb colourFor(Rgb background, Rgb text) {
  const Rgb* best = nullptr;
  for (const Rgb& candidate : kCandidates) {
    if (distance(candidate, text) < kDistinct) continue;
    if (contrast(candidate, background) >= kReadable) return candidate;
    if (!best || contrast(candidate, background) > contrast(*best, background)) best = &candidate;
  }
  return best ? *best : text;
}

}  // namespace sentline
