#pragma once
// Digit wheels: a row of wheels c1..c<K> on the puzzle label; each tap turns one wheel to its
// next face, and the lock opens when every wheel shows its face of the answer while the clue
// gates are set. The test runs only on a tap, so a gate set while the wheels are shown counts
// from the next tap on.
#include "levels/kinds/puzzles/puzzle_of.h"

namespace escape::kinds {

struct DigitWheelsRow {
  PuzzlePlace place;
  std::string handler;     // the wheels' tap handler (Z_1_CLIP1_NUM_CHANGE_FUN_1)
  NamedTable<int> answer;  // entry k: the face wheel c<k> must show; one entry a wheel
  int faces = 0;           // F: a wheel has F + 1 frames, and a turn onto the last goes on to face 1
  int clueItem = 0;        // the item its solve removes from the panel; 0 for none
  std::string playOnFrom;  // the label the step clip plays on from after the solve delay
};

class DigitWheels : public PuzzleOf<DigitWheelsRow> {
 public:
  using PuzzleOf::PuzzleOf;
  void enter(LevelEngine& level, rt::ClipRef stepClip) override;
  std::optional<Value> field(const std::string& name) const override;

 private:
  int wheels() const { return row_.answer.table.size(); }
  void turn(LevelEngine& level, rt::ClipRef wheel);
  bool open(const LevelEngine& level) const;
};

}  // namespace escape::kinds
