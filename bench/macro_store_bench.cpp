// The macro file's share of start-up and the cost of a save: the whole
// program started in a folder with a full "CmdConfig" (10,258,000 bytes),
// the load step alone (its share of that start-up), and a save with its
// fsync, on the disk the temporary folder is on.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/Terminal.h"
#include "macros/MacroFile.h"
#include "macros/MacroStore.h"
#include "support/CmdConfigImage.h"
#include "support/RealPlatform.h"
#include "support/TempWorkDir.h"

namespace {

// The whole start-up sequence, the sound macro file loaded at step 15.
void BM_StartupWithMacroFile(benchmark::State& state) {
  TempWorkDir dir;
  cmdconfig::createIfMissing("CmdConfig");
  RealPlatform platform;
  for (auto _ : state) {
    Terminal terminal(platform.services(), 0);
    terminal.finishStartUp();
    benchmark::DoNotOptimize(&terminal);
  }
}

// Step 15 alone: reading and checking the 100 records.
void BM_LoadCmdConfig(benchmark::State& state) {
  TempWorkDir dir;
  cmdconfig::createIfMissing("CmdConfig");
  RealPlatform platform;
  MacroStore store;
  MacroFile file(platform.files, platform.clock);
  for (auto _ : state) {
    const FileResult loaded = file.LoadCmdConfig(store, {});
    if (!loaded.ok) state.SkipWithError(loaded.error.c_str());
  }
}

// A save: the temporary file written, fsynced and renamed over the old one.
void BM_WriteCmdConfig(benchmark::State& state) {
  TempWorkDir dir;
  RealPlatform platform;
  MacroStore store;
  MacroFile file(platform.files, platform.clock);
  for (auto _ : state) {
    const FileResult saved = file.WriteCmdConfig(store);
    if (!saved.ok) state.SkipWithError(saved.error.c_str());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(MacroStore::kImageSize));
}

}  // namespace

BENCHMARK(BM_StartupWithMacroFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCmdConfig)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCmdConfig)->Unit(benchmark::kMillisecond);
