#pragma once
// Utf8Chunks: text spelt out from a journal (in the line's encoding:
// Windows-1251, or UTF-8 already) handed on as UTF-8 a chunk at a time, so a long journal is never held
// whole. Once a put has failed nothing more is put, and the failure is kept
// for the caller to tell.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "records/LineText.h"

class Utf8Chunks {
 public:
  // Writes UTF-8 bytes; returns why it could not, empty when written.
  using Put = std::function<std::string(std::string_view utf8)>;

  Utf8Chunks(std::size_t chunkBytes, Put put, LineEncoding encoding = LineEncoding::Cp1251)
      : m_chunkBytes(chunkBytes), m_put(std::move(put)), m_encoding(encoding) {}

  // Gathers `text`; puts out what is gathered once a chunk is full.
  void add(std::string_view text);
  // Puts out whatever is gathered.
  void flush();
  bool failed() const { return !m_failure.empty(); }
  const std::string& failure() const { return m_failure; }

 private:
  std::size_t m_chunkBytes;
  Put m_put;
  LineEncoding m_encoding;
  std::string m_gathered;
  std::string m_failure;
};
