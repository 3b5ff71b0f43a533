#pragma once
// bytes({255, 250, 44}): a byte string spelt by its values, for tests of
// protocols whose bytes are mostly not text.

#include <initializer_list>
#include <string>

inline std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}
