// One frame pass of the display runtime over a tree of 5,000 clips of which 500 play.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/core/runtime.h"

namespace {

// Root -> 50 still groups -> 100 clips each, 10 of which play a 12-frame animation: 5,051 clips,
// 500 of them playing.
rt::ArtLibrary makeArt() {
  std::string groupChildren;
  for (int i = 0; i < 100; ++i) {
    const bool plays = i % 10 == 0;
    groupChildren += std::string(i ? "," : "") + R"({"name":"c)" + std::to_string(i) + R"(","symbol":")" +
                     (plays ? "Anim" : "Still") + R"(","x":)" + std::to_string(i) + R"(,"w":4,"h":4})";
  }
  std::string rootChildren;
  for (int g = 0; g < 50; ++g) {
    rootChildren += std::string(g ? "," : "") + R"({"name":"g)" + std::to_string(g) + R"(","symbol":"Group","w":100,"h":100})";
  }
  const std::string text = R"({"stage":{"width":800,"height":480,"frameRate":30},"root":"Root","symbols":{
    "Root":{"frames":1,"children":[)" + rootChildren + R"(]},
    "Group":{"frames":1,"children":[)" + groupChildren + R"(]},
    "Still":{"frames":2,"stops":[1,2]},
    "Anim":{"frames":12}}})";
  return *rt::loadArtFromText(text, "bench.json").art;
}

void BM_FramePass5000Clips500Playing(benchmark::State& state) {
  const rt::ArtLibrary art = makeArt();
  rt::Stage stage(art);
  for (auto _ : state) stage.framePass();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FramePass5000Clips500Playing);

}  // namespace
