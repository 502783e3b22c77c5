// One frame pass of the display runtime over trees of 500, 5,000 and 50,000 clips of which a
// tenth play: how the pass grows with the clips on the stage. Timed beside, in the same loop,
// the same playing clips each moved one frame on by hand through their handles, with no pass
// around them. A pass keeps its list of playing clips while none starts playing and none moves;
// the second series moves a group before every pass, so that each pass walks the whole tree.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "runtime/core/runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClipsPerGroup = 100, kPlayingPerGroup = 10, kAnimFrames = 12;

// Root -> groups -> 100 clips each, 10 of which play a 12-frame animation.
rt::ArtLibrary makeArt(int groups) {
  std::string groupChildren;
  for (int i = 0; i < kClipsPerGroup; ++i) {
    const bool plays = i % (kClipsPerGroup / kPlayingPerGroup) == 0;
    groupChildren += std::string(i ? "," : "") + R"({"name":"c)" + std::to_string(i) + R"(","symbol":")" +
                     (plays ? "Anim" : "Still") + R"(","x":)" + std::to_string(i) + R"(,"w":4,"h":4})";
  }
  std::string rootChildren;
  for (int g = 0; g < groups; ++g) {
    rootChildren += std::string(g ? "," : "") + R"({"name":"g)" + std::to_string(g) + R"(","symbol":"Group","w":100,"h":100})";
  }
  const std::string text = R"({"stage":{"width":800,"height":480,"frameRate":30},"root":"Root","symbols":{
    "Root":{"frames":1,"children":[)" + rootChildren + R"(]},
    "Group":{"frames":1,"children":[)" + groupChildren + R"(]},
    "Still":{"frames":2,"stops":[1,2]},
    "Anim":{"frames":)" + std::to_string(kAnimFrames) + R"(}}})";
  return *rt::loadArtFromText(text, "bench.json").art;
}

void collectPlaying(const rt::ClipRef& clip, std::vector<rt::ClipRef>& out) {
  if (clip.playing()) out.push_back(clip);
  for (const rt::ClipRef& child : clip.children()) collectPlaying(child, out);
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void framePass(benchmark::State& state, bool moveAGroup) {
  const int groups = static_cast<int>(state.range(0)) / kClipsPerGroup;
  const rt::ArtLibrary art = makeArt(groups);
  rt::Stage stage(art);
  std::vector<rt::ClipRef> playing;
  collectPlaying(stage.root(), playing);
  rt::ClipRef firstGroup = stage.root().child("g0");
  double pass = 0, byHand = 0;
  for (auto _ : state) {
    if (moveAGroup) firstGroup.raiseToTop();
    const auto t0 = Clock::now();
    stage.framePass();
    const auto t1 = Clock::now();
    for (rt::ClipRef& clip : playing) clip.gotoAndPlay(clip.frame() % kAnimFrames + 1);
    const auto t2 = Clock::now();
    pass += seconds(t1 - t0);
    byHand += seconds(t2 - t1);
    state.SetIterationTime(seconds(t1 - t0));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["clips"] = 1 + groups * (1 + kClipsPerGroup);
  state.counters["playing"] = static_cast<double>(playing.size());
  state.counters["ns per playing clip"] = pass / n * 1e9 / static_cast<double>(playing.size());
  state.counters["by hand us"] = byHand / n * 1e6;
  state.counters["pass / by hand"] = byHand > 0 ? pass / byHand : 0;
}

void sizes(benchmark::internal::Benchmark* b) {
  b->ArgName("clips")->Arg(500)->Arg(5000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK_CAPTURE(framePass, steady, false)->Name("frame pass, a tenth of the clips playing")->Apply(sizes);
BENCHMARK_CAPTURE(framePass, moved, true)->Name("frame pass after a group moved")->Apply(sizes);
