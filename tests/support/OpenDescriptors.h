#pragma once
// How many file descriptors this process holds open, for checks that a
// run leaks none.

#include <dirent.h>

inline int openDescriptors() {
  int count = 0;
  DIR* fds = opendir("/proc/self/fd");
  while (dirent* e = readdir(fds))
    if (e->d_name[0] != '.') ++count;
  closedir(fds);
  return count - 1;  // the listing's own
}
