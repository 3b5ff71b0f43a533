/*
 * Tracks and reads a journal span made of a list of (file, start offset) pieces plus a list of
 * flush marks where a reader may begin. The controller calls restart, fileStarted and flushed as
 * files are written, and calls trim to drop the oldest marks until at most a byte bound lies after
 * the start. JournalSpanRead fixes each piece's file size once, at construction. Each step reads
 * either a file's header or up to kPieceSize bytes of records and feeds them to a decoder. The
 * decoder is rebuilt for every file.
 */
#include "journal/JournalSpan.h"

#include <algorithm>

#include "platform/FileStore.h"

void JournalSpan::restart(const std::string& path, std::uint64_t at) {
  m_pieces.clear();
  m_marks.clear();
  // An empty path leaves the span empty. The marks are cleared too, so none points into a file
  // that is no longer a piece.
  if (!path.empty()) m_pieces.push_back({path, at});
}

void JournalSpan::fileStarted(const std::string& path) {
  m_pieces.push_back({path, 0});
}

void JournalSpan::flushed(const std::string& path, std::uint64_t at) {
  if (m_pieces.empty()) return;
  // A new mark is measured against the newest mark, or against the newest piece when there are no
  // marks yet. For example, with the last mark at 100 in the same file, a flush at 600000 is
  // dropped and one at 1048676 is kept. A flush in another file is always kept.
  const Piece& last = m_marks.empty() ? m_pieces.back() : m_marks.back();
  if (path == last.path && at < last.from + kMarkSpacing) return;
  m_marks.push_back({path, at});
}

void JournalSpan::trim(FileStore& files, std::uint64_t most) {
  auto bytesAfter = [&files](const std::vector<Piece>& pieces) {
    std::uint64_t total = 0;
    for (const Piece& p : pieces) {
      // A file whose size cannot be had counts as zero bytes.
      const std::uint64_t size = static_cast<std::uint64_t>(files.sizeOf(p.path).value_or(0));
      total += size > p.from ? size - p.from : 0;
    }
    return total;
  };
  // Each round drops the oldest mark and measures the sizes again, so the start moves forward one
  // mark at a time.
  while (!m_marks.empty() && bytesAfter(m_pieces) > most) {
    const Piece mark = m_marks.front();
    m_marks.erase(m_marks.begin());
    // The span starts at the mark: earlier files drop out.
    while (!m_pieces.empty() && m_pieces.front().path != mark.path) m_pieces.erase(m_pieces.begin());
    // When the mark's file is no longer among the pieces, the inner loop has erased them all and
    // the span is left empty.
    if (m_pieces.empty()) break;
    // The max keeps the start from moving back when the mark lies before where the piece already
    // begins.
    m_pieces.front().from = std::max(m_pieces.front().from, mark.from);
  }
}

JournalSpanRead::JournalSpanRead(FileStore& files, const JournalSpan& span, Take take)
    : m_files(files), m_take(std::move(take)), m_decoder(m_take) {
  for (const JournalSpan::Piece& piece : span.pieces()) {
    // A single file without a size fails the whole read before any of it is decoded.
    const std::optional<long long> size = m_files.sizeOf(piece.path);
    if (!size) {
      m_failed = true;
      return;
    }
    // The start is raised to the header's end, because step reads the header separately when m_at
    // is 0. A piece started by fileStarted at 0 therefore begins its records at kHeaderSize.
    m_parts.push_back({piece.path, std::max<std::uint64_t>(piece.from, journal::kHeaderSize),
                       static_cast<std::uint64_t>(*size)});
  }
}

bool JournalSpanRead::step() {
  if (m_failed || m_part >= m_parts.size()) return false;
  const Part& part = m_parts[m_part];
  // The file's header, then its records from where the span's begin.
  const bool header = m_at == 0;
  const std::uint64_t from = header ? 0 : m_at;
  const std::uint64_t until = header ? journal::kHeaderSize : part.end;
  const std::size_t want =
      static_cast<std::size_t>(std::min<std::uint64_t>(kPieceSize, until > from ? until - from : 0));
  FileRead read = m_files.readFrom(part.path, static_cast<long long>(from), want);
  // A header read that is short fails the read rather than decoding a partial header.
  if (read.status != FileRead::Status::Read || (header && read.bytes.size() != journal::kHeaderSize)) {
    m_failed = true;
    return false;
  }
  m_decoder.feed(read.bytes);
  // After the header, reading jumps to the piece's start. After records, it moves forward by what
  // was read.
  m_at = header ? part.from : from + read.bytes.size();
  // An empty read means the file holds less than its measured end, so the part ends there instead
  // of looping.
  if (!header && (read.bytes.empty() || m_at >= part.end)) {
    // The next file is a journal of its own.
    ++m_part;
    m_at = 0;
    m_decoder = journal::JournalDecoder(m_take);
  }
  return m_part < m_parts.size();
}

bool JournalSpanRead::run() {
  while (step()) {
  }
  return !m_failed;
}

// The parts and their ends are kept, so the same bytes are read again from the first file's
// header.
void JournalSpanRead::again(Take take) {
  m_take = std::move(take);
  m_decoder = journal::JournalDecoder(m_take);
  m_part = 0;
  m_at = 0;
}
