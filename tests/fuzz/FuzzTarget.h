#pragma once
// FuzzTarget: what every fuzz target in this folder defines besides the
// fuzzer's own entry point, LLVMFuzzerTestOneInput:
//
//   std::vector<std::string> fuzzSeeds();
//
// its starting inputs, built with the same helpers the ordinary tests use.
// `TARGET --write-seeds=DIR` writes them into DIR and exits (FuzzSeeds.cpp),
// so the seed corpora are generated, never kept in the repository.
// A target checks what must hold of the reader's result with fuzzCheck(),
// which aborts, so the fuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

std::vector<std::string> fuzzSeeds();

inline void fuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
