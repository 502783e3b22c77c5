#pragma once
// What the shared step kinds need from the level that runs them: the level object, its puzzles
// and the few timings and habits in which the levels differ.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/level_engine.h"
#include "levels/kinds/puzzle.h"

namespace escape::kinds {

// A level's puzzles, one object per puzzle, found by the hotspot they live on.
class PuzzleSet {
 public:
  explicit PuzzleSet(std::vector<std::unique_ptr<Puzzle>> puzzles) : puzzles_(std::move(puzzles)) {}
  Puzzle* at(int room, int hotspot) const;
  // The first puzzle that knows a working field of this name.
  std::optional<rt::Value> field(const std::string& name) const;

 private:
  std::vector<std::unique_ptr<Puzzle>> puzzles_;
};

struct LevelScripts {
  LevelEngine& level;
  const PuzzleSet& puzzles;
  double autoExitMs;       // the delay between an auto exit's rest state and the closing
  bool windowTapSetsFlag;  // a close-up window's tap handler sets its step flag itself
};

}  // namespace escape::kinds
