#pragma once
// ResponseSamples: the answer times of one command, in microseconds. The
// count, the shortest and the longest are exact however many there are; the
// median, the 90th percentile and the histogram come from the times kept:
// every one up to kKept, past that a uniform sample of kKept (each new time
// takes the place of a kept one with the chance kKept / count), so a soak
// run of days keeps its memory bounded and its picture fair. Toolkit-free.

#include <cstddef>
#include <cstdint>
#include <vector>

struct ResponseSummary {
  long long count = 0;
  long long shortestUs = 0;
  long long medianUs = 0;
  long long p90Us = 0;
  long long longestUs = 0;
};

class ResponseSamples {
 public:
  static constexpr std::size_t kKept = 10000;

  void add(long long us);
  long long count() const { return m_count; }
  // Count, shortest, median, 90th percentile (nearest rank) and longest;
  // all 0 while there are none.
  ResponseSummary summary() const;
  // The times counted into `bins` equal bins from the shortest to the
  // longest (all in the first bin when they are all equal).
  std::vector<int> histogram(int bins) const;

 private:
  // The times kept, as microseconds clamped to the 32 bits that hold over
  // an hour.
  std::vector<std::uint32_t> m_kept;
  long long m_count = 0;
  long long m_shortest = 0;
  long long m_longest = 0;
  std::uint64_t m_random = 0x9E3779B97F4A7C15ull;
};
