#pragma once
// SinePattern: the lines the virtual device prints on a "sine" request, the
// way a sketch prints values for a plotter, reproducible by tests and
// benchmarks. Line k (from 0) of a stream of N series is
//   "s1:<v1> s2:<v2> .. sN:<vN>\r\n"
// where series i (from 1) is i * sin(2 pi k / 200 + i), printed with three
// decimals. Plain C++, no toolkit.

#include <cmath>
#include <cstdio>
#include <string>

namespace SinePattern {

inline std::string valueText(long k, int i) {
  const double v = i * std::sin(2 * M_PI * static_cast<double>(k) / 200.0 + i);
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

inline std::string line(long k, int series) {
  std::string out;
  for (int i = 1; i <= series; ++i) {
    if (i > 1) out += ' ';
    out += 's' + std::to_string(i) + ':' + valueText(k, i);
  }
  return out + "\r\n";
}

}  // namespace SinePattern
