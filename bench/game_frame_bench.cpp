// One frame pass of the real game in level 1's heaviest state: a zoom view open over the room
// with the most clips, and the panel full (all 41 items held). What one turn of the event loop
// does up to and including the pass: the level's timers when due, the tweens, the clips.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/level_engine.h"
#include "shell/main_class.h"
#include "tests/monkey/headless_game.h"

namespace {

using escape::monkey::HeadlessGame;

// Of every room of level 1 with each of its zoom views open, room 3 with m1 open has the most
// clips on the stage: 297 with the panel full, as the counter `clips` reports.
constexpr int kRoom = 3, kHotspot = 1;

int clipsBelow(const rt::ClipRef& clip) {
  int n = 1;
  for (const rt::ClipRef& child : clip.children()) n += clipsBelow(child);
  return n;
}

void heaviestFramePass(benchmark::State& state) {
  std::string error;
  auto game = HeadlessGame::startInLevelOne(ESCAPE_SOURCE_DIR "/art", "", error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  escape::LevelEngine* level = game->session().game()->liveLevel();
  // Every piece of every item taken, every item in the panel, newest first.
  level->GAME_Arr.clear();
  for (int id = 1; id <= level->GAME_Total; ++id) {
    for (int& taken : level->OBJECTTAKE_ARR[id]) taken = 1;
    level->GAME_Arr.insert(level->GAME_Arr.begin(), id);
  }
  level->levelClip().gotoAndStop("a" + std::to_string(kRoom));
  level->OBJ_ARRANGE_FUN1();
  level->ZOOM_PRESS_FUN(level->hotspot(kRoom, kHotspot));
  game->play("frames 2\n");
  if (level->GME_TOPCOUNT != kHotspot) {
    state.SkipWithError("the zoom view did not open");
    return;
  }
  rt::Runtime& runtime = game->session().runtime();
  for (auto _ : state) runtime.loop.runToNextFrame();
  state.counters["clips"] = clipsBelow(runtime.stage.root());
  state.counters["items held"] = static_cast<double>(level->GAME_Arr.size());
}

}  // namespace

BENCHMARK(heaviestFramePass)
    ->Name("level 1 frame pass: zoom view over the fullest room, 41 items held")
    ->Unit(benchmark::kNanosecond);
