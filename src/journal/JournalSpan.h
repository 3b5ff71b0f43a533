#pragma once
// JournalSpan: a stretch of the journal from one record on to the end of
// what has been written: a piece of the file being written when it began,
// then every connection's file started since. It keeps the flush points in
// it where a reader may also begin, and can move its start past them to
// hold no more than a bound of the newest bytes. JournalSpanRead reads a
// span's events up to where the files ended when the read began, a piece at
// a time, so a caller may run it through or step it from an event loop;
// each file goes through a decoder of its own (each has its header).
// Toolkit-free; the files are read through FileStore.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "journal/JournalReader.h"

class FileStore;

class JournalSpan {
 public:
  struct Piece {
    std::string path;
    std::uint64_t from = 0;
  };
  // Flush points closer than this to the one before are not kept.
  static constexpr std::uint64_t kMarkSpacing = 1u << 20;

  // Starts again at `at` in `path` (no file being written: empty).
  void restart(const std::string& path, std::uint64_t at);
  // A new file, whose records belong to the span from its start.
  void fileStarted(const std::string& path);
  // `at` in `path` is a record's start a reader may begin at.
  void flushed(const std::string& path, std::uint64_t at);
  // Moves the start past flush points while more than `most` bytes lie after it.
  void trim(FileStore& files, std::uint64_t most);

  bool empty() const { return m_pieces.empty(); }
  const std::vector<Piece>& pieces() const { return m_pieces; }

 private:
  std::vector<Piece> m_pieces;
  // Record starts in the pieces' files where a read may begin, oldest first.
  std::vector<Piece> m_marks;
};

class JournalSpanRead {
 public:
  static constexpr std::size_t kPieceSize = 1 << 20;
  using Take = std::function<void(const journal::EventView&)>;

  // Each file is read to the size it has now: records written meanwhile
  // are left for the next read.
  JournalSpanRead(FileStore& files, const JournalSpan& span, Take take);

  // Reads and hands out the next piece; false once the read has ended.
  bool step();
  // Runs the read to its end; false when a file could not be read.
  bool run();
  // Reads the same again from the start, to the same ends, into `take`.
  void again(Take take);
  bool failed() const { return m_failed; }

 private:
  struct Part {
    std::string path;
    std::uint64_t from = 0;
    std::uint64_t end = 0;
  };

  FileStore& m_files;
  Take m_take;
  std::vector<Part> m_parts;
  std::size_t m_part = 0;
  std::uint64_t m_at = 0;  // in the current part's file; 0: its header is next
  journal::JournalDecoder m_decoder;
  bool m_failed = false;
};
