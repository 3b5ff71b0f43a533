// The start-up hook every fuzz target shares: with --write-seeds=DIR the
// target writes its seeds as DIR/seed-N and exits before fuzzing starts.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  constexpr const char* kFlag = "--write-seeds=";
  for (int i = 1; i < *argc; ++i) {
    const char* arg = (*argv)[i];
    if (std::strncmp(arg, kFlag, std::strlen(kFlag)) != 0) continue;
    const std::filesystem::path dir = arg + std::strlen(kFlag);
    std::filesystem::create_directories(dir);
    int n = 0;
    for (const std::string& seed : fuzzSeeds())
      std::ofstream(dir / ("seed-" + std::to_string(++n)), std::ios::binary) << seed;
    std::printf("%d seeds in %s\n", n, dir.c_str());
    std::exit(0);
  }
  return 0;
}
