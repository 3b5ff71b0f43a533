#include "platform/DamagedFile.h"

#include <cstdio>

std::string damagedName(const std::string& path, const LocalTime& t) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return path + ".damaged-" + stamp;
}

FileResult keepDamaged(FileStore& files, const std::string& path, const LocalTime& time) {
  return files.rename(path, damagedName(path, time));
}
