#pragma once
// ScriptedReplies: the virtual device's script mode. Each rule is a trigger
// (bytes), a delay and an answer (bytes; none for a device that stays
// silent). The received bytes gather until they end with a rule's trigger;
// then the answer of every rule with that trigger is due its delay later
// (a device that prints its boot log a line at a time is several rules of
// one trigger) and the gathering starts again. Received bytes that match
// no rule keep gathering, the newest 4 KiB of them.
// Plain C++ over bytes and microsecond times; vdevice writes what is due.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

class ScriptedReplies {
 public:
  struct Rule {
    std::string trigger;
    long long delayUs = 0;
    std::string answer;
  };
  struct Due {
    long long atUs = 0;
    std::string bytes;
  };

  void add(Rule rule) { m_rules.push_back(std::move(rule)); }
  void clear() {
    m_rules.clear();
    m_gathered.clear();
    m_due.clear();
  }

  // Bytes received at `nowUs`.
  void received(const char* data, size_t n, long long nowUs) {
    for (size_t i = 0; i < n; ++i) {
      m_gathered += data[i];
      bool fired = false;
      for (const Rule& rule : m_rules) {
        if (rule.trigger.empty() || m_gathered.size() < rule.trigger.size() ||
            m_gathered.compare(m_gathered.size() - rule.trigger.size(), rule.trigger.size(), rule.trigger) !=
                0)
          continue;
        if (!rule.answer.empty()) m_due.push_back({nowUs + rule.delayUs, rule.answer});
        fired = true;
      }
      if (fired) m_gathered.clear();
    }
    if (m_gathered.size() > kKept) m_gathered.erase(0, m_gathered.size() - kKept);
    std::stable_sort(m_due.begin(), m_due.end(), [](const Due& a, const Due& b) { return a.atUs < b.atUs; });
  }

  // The answers due by `nowUs`, in order, taken out.
  std::string takeDue(long long nowUs) {
    std::string out;
    while (!m_due.empty() && m_due.front().atUs <= nowUs) {
      out += m_due.front().bytes;
      m_due.pop_front();
    }
    return out;
  }

  // Milliseconds until the next answer is due (rounded up), -1 for none.
  int msUntilNext(long long nowUs) const {
    if (m_due.empty()) return -1;
    return static_cast<int>(std::max(0LL, (m_due.front().atUs - nowUs + 999) / 1000));
  }

 private:
  static constexpr size_t kKept = 4096;
  std::vector<Rule> m_rules;
  std::string m_gathered;
  std::deque<Due> m_due;
};
