// Loading the art: the game's own art (art/game.json and the files it includes) per load, and
// one symbol with many children, loaded and then made into clips, at 40,000 and 200,000 children
// so that the growth shows (linear: the second takes about five times the first).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "runtime/core/runtime.h"

namespace {

void BM_LoadGameArt(benchmark::State& state) {
  const std::string manifest = std::string(ESCAPE_SOURCE_DIR) + "/art/game.json";
  for (auto _ : state) {
    rt::ArtLoad load = rt::loadArt(manifest);
    if (!load.art) {
      state.SkipWithError(load.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(load);
  }
}
BENCHMARK(BM_LoadGameArt)->Unit(benchmark::kMillisecond);

// A root of `count` children, each one a clip of the same symbol on frame 1 or 2, with names
// that repeat across the two frames as the editor's numbered instances do.
std::string manyChildren(int count) {
  std::string children;
  children.reserve(static_cast<size_t>(count) * 64);
  for (int i = 0; i < count; ++i) {
    if (i) children += ',';
    children += R"({"name":"m)" + std::to_string(i / 2) + R"(","symbol":"Spot","frames":)" + std::to_string(i % 2 + 1) +
                R"(,"x":)" + std::to_string(i % 800) + R"(,"w":4,"h":4})";
  }
  return R"({"stage":{"width":800,"height":480,"frameRate":30},"root":"Root","symbols":{)"
         R"("Root":{"frames":2,"stops":[1,2],"children":[)" +
         children + R"(]},"Spot":{"kind":"hotspot"}}})";
}

// The growth is the loader's and the runtime's own: freed memory stays with the process, so that
// the larger size is not also charged for the system mapping fresh pages on every load.
void keepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

void BM_LoadManyChildren(benchmark::State& state) {
  keepFreedMemory();
  const std::string text = manyChildren(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rt::ArtLoad load = rt::loadArtFromText(text, "many.json");
    if (!load.art) {
      state.SkipWithError(load.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(load);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadManyChildren)->Arg(40'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The root's clips made on frame 1, then frame 2's made in their place.
void BM_CreateManyChildren(benchmark::State& state) {
  keepFreedMemory();
  const rt::ArtLoad load = rt::loadArtFromText(manyChildren(static_cast<int>(state.range(0))), "many.json");
  if (!load.art) {
    state.SkipWithError(load.error.c_str());
    return;
  }
  for (auto _ : state) {
    rt::Stage stage(*load.art);
    stage.root().gotoAndStop(2);
    benchmark::DoNotOptimize(stage.root().numChildren());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CreateManyChildren)->Arg(40'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
