#include "timing/ResponseSamples.h"

#include <algorithm>
#include <limits>

namespace {

std::uint32_t clamped(long long us) {
  constexpr long long kMost = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(std::clamp(us, 0LL, kMost));
}

// The kept time below which `perMille` thousandths of the sorted ones lie
// (nearest rank: the smallest one with at least that share at or below it).
long long atRank(const std::vector<std::uint32_t>& sorted, std::size_t perMille) {
  const std::size_t rank = std::max<std::size_t>((sorted.size() * perMille + 999) / 1000, 1);
  return sorted[rank - 1];
}

}  // namespace

void ResponseSamples::add(long long us) {
  us = std::max(us, 0LL);
  if (m_count == 0 || us < m_shortest) m_shortest = us;
  if (m_count == 0 || us > m_longest) m_longest = us;
  ++m_count;
  if (m_kept.size() < kKept) {
    m_kept.push_back(clamped(us));
    return;
  }
  // xorshift64: a fixed sequence, so a run repeats its own picture.
  m_random ^= m_random << 13;
  m_random ^= m_random >> 7;
  m_random ^= m_random << 17;
  const auto slot = static_cast<long long>(m_random % static_cast<std::uint64_t>(m_count));
  if (slot < static_cast<long long>(kKept)) m_kept[static_cast<std::size_t>(slot)] = clamped(us);
}

ResponseSummary ResponseSamples::summary() const {
  ResponseSummary out;
  if (m_count == 0) return out;
  std::vector<std::uint32_t> sorted = m_kept;
  std::sort(sorted.begin(), sorted.end());
  out.count = m_count;
  out.shortestUs = m_shortest;
  out.longestUs = m_longest;
  out.medianUs = atRank(sorted, 500);
  out.p90Us = atRank(sorted, 900);
  return out;
}

std::vector<int> ResponseSamples::histogram(int bins) const {
  std::vector<int> out(static_cast<std::size_t>(std::max(bins, 1)), 0);
  if (m_kept.empty()) return out;
  const long long span = m_longest - m_shortest;
  for (std::uint32_t us : m_kept) {
    std::size_t bin = 0;
    if (span > 0) {
      const long long from = std::clamp(static_cast<long long>(us) - m_shortest, 0LL, span);
      bin = static_cast<std::size_t>(from * static_cast<long long>(out.size()) / (span + 1));
    }
    ++out[bin];
  }
  return out;
}
