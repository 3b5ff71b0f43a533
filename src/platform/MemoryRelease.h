#pragma once
// releaseFreedMemory: hands memory the program has freed back to the system.
// After the live log drops ten thousand lines at once the allocator would
// otherwise keep their pages as its high-water mark for the rest of the run.

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
