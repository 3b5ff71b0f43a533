#pragma once
// ByteDigest: a running FNV-1a 64 hash of bytes, so a test can check that
// every byte a program sent reached the device in order without the device
// keeping them: the device hashes what it receives ("digest"), the test
// hashes what it meant to send, and the two must agree.

#include <cstddef>
#include <cstdint>
#include <string_view>

class ByteDigest {
 public:
  void add(std::string_view bytes) {
    for (const char c : bytes) {
      m_hash ^= static_cast<unsigned char>(c);
      m_hash *= 1099511628211ULL;
    }
  }
  std::uint64_t value() const { return m_hash; }

 private:
  std::uint64_t m_hash = 14695981039346656037ULL;
};
