#pragma once
// ProcessCpu: the processor time this test process has used so far, user
// and system together, in seconds. A test compares two readings to show
// that a wait costs next to nothing (a spinning loop would use a whole core).

#include <sys/resource.h>

inline double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
