#pragma once
// Click order: buttons c1..c<B> on the puzzle label, to be pressed in the order of the answer
// table (a button may recur). Every press counts: it is right only if it is the button expected
// at its position and every clue gate is set. A press past the answer's end never matches, so
// a single wrong press spoils the attempt until the puzzle label is entered again. Each press
// glows red for a moment, and its own clean-up unlocks input and takes that glow off.
//
// The variants of later levels (lit buttons that start over at once, progress lamps that start
// over after a delay) change what a press shows and what a wrong press does: `showPress`,
// `wrongPress` and `counted` are their seams.
#include "levels/kinds/puzzles/puzzle_of.h"

namespace escape::kinds {

struct ClickOrderRow {
  PuzzlePlace place;
  std::string prefix;      // names the counts and the handler: <prefix>_CLICK_COUNT, <prefix>_ORDER_CLICK
  std::string cleanup;     // the press glow's clean-up (checkFun4)
  int buttons = 0;         // c1..c<buttons>
  NamedTable<int> answer;  // entry p: the button expected at press p
  int clueItem = 0;        // the item its solve removes from the panel; 0 for none
  std::string playOnFrom;  // the label the step clip plays on from after the solve delay
};

class ClickOrder : public PuzzleOf<ClickOrderRow> {
 public:
  using PuzzleOf::PuzzleOf;
  void enter(LevelEngine& level, rt::ClipRef stepClip) override;
  std::optional<Value> field(const std::string& name) const override;

 protected:
  virtual void showPress(LevelEngine& level, rt::ClipRef button);
  virtual void wrongPress(LevelEngine&) {}  // the attempt stays spoilt
  virtual void counted(LevelEngine&) {}     // after each press is counted, before the solve test

  void setUp(LevelEngine& level);
  std::string handler() const { return row_.prefix + "_ORDER_CLICK"; }

  int32_t clickCount_ = 0;  // presses since the puzzle label was entered
  int32_t orderCount_ = 0;  // presses of this attempt that were right at their position

 private:
  void pressed(LevelEngine& level, rt::ClipRef button);
  void solve(LevelEngine& level);
};

}  // namespace escape::kinds
