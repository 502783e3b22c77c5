#pragma once
// A one-room level for the puzzle kinds' tests (art: tests/puzzles/art). Each hotspot carries
// one puzzle and a hotspot script of the usual shape around it: the opener (inner zoom, plain
// opener or none), the puzzle label that enters the puzzle, the animation label (lock, solve
// flag, inner zoom cleared) and the rest state (unlock).
//
//   m1 digit wheels: 2 wheels of 3 faces, answer 2, 3; gate 1, solve 2, clue item 1; inner zoom
//   m2 line trace: the three lines 1-4-5, 2-7-3, 6-7-8; gate 3, solve 4; inner zoom
//   m3 click order: 3 buttons, answer 3, 1, 3; gates 5 and 6, solve 7, clue item 2; inner zoom
//   m4 click order on the first label: 2 buttons, answer 2, 1; gate 8, solve 9; no opener
//   m5 tile swap: faces 1, 2, 3 to 3, 1, 2; tile 1 partners only tile 2, tile 2 partners 1
//      and 3, tile 3 partners 1 and 2; gate 10, solve 11 set by the goal test; plain opener
#include <memory>
#include <vector>

#include "engine/level_engine.h"
#include "levels/kinds/puzzle.h"

namespace escape::testing {

class PuzzleLevel : public LevelEngine {
 public:
  PuzzleLevel(LevelHost& host, rt::Platform& platform, rt::ClipRef clip);
  static const LevelTables& tables();

 protected:
  void ZOOM_SHOTS_FUN(int room) override;
  void IN_WIN_FUN(int) override {}
  std::optional<Value> levelField(const std::string& name) const override;

 private:
  void hookStepClip(int hotspot, rt::ClipRef step);
  std::vector<std::unique_ptr<Puzzle>> puzzles_;  // the puzzle of m<i> at i - 1
};

}  // namespace escape::testing
