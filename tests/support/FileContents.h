#pragma once
// The whole content of a file as bytes, for tests that check what the
// program wrote; empty when the file cannot be read.

#include <fstream>
#include <iterator>
#include <string>

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
