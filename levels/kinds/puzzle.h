#pragma once
// A puzzle kind (digit wheels, line trace, click order, tile swap, and the variants of later
// levels) on the puzzle label of a hotspot's step clip.
//
// The hotspot's script owns the labels around it: the opener before the puzzle label, the
// animation label after it (lock input, set the solve flag, clear the inner zoom) and the rest
// state (unlock, offer the reward). The puzzle owns what happens on its label: it is entered each
// time the puzzle label shows while the solve flag is 0 (the step clip already stopped on the
// label, input unlocked), and once solved it plays the step clip on into its animation label.
// Its working state (counts, picks) lives in the puzzle object, one per level object, and is set
// up afresh at every entry; nothing of it is saved.
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/clip.h"

namespace escape {

class LevelEngine;

class Puzzle {
 public:
  virtual ~Puzzle() = default;
  // Where the puzzle lives: room j, hotspot i (its step clip is m<i>_1 of Clip<j>'s m<i>).
  virtual int room() const = 0;
  virtual int hotspot() const = 0;
  // The step flag that its solve sets.
  virtual int solveFlag() const = 0;
  // Its clue gates: the step flags that must all be set for an answer to count; none by default.
  virtual std::vector<int> gates() const { return {}; }
  virtual void enter(LevelEngine& level, rt::ClipRef stepClip) = 0;
  // Its working fields under the names the game gives them (e.g. "Z5_CLICK_COUNT"), for the
  // headless player's `level NAME`.
  virtual std::optional<rt::Value> field(const std::string&) const { return std::nullopt; }
};

}  // namespace escape
