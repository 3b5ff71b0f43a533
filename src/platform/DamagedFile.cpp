/*
 * Turns a local time into the suffix, and the full name, under which a replaced damaged data file
 * is kept.
 */
#include "platform/DamagedFile.h"

#include <cstdio>

std::string damagedSuffix(const LocalTime& t) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return std::string(".damaged-") + stamp;
}

std::string damagedName(const std::string& path, const LocalTime& time) {
  return path + damagedSuffix(time);
}
