#pragma once
// Line trace: buttons c1..c<B> (each with its `Pid`) and markers m1..m<M> on the puzzle label.
// The player traces a line by tapping three buttons; an accepted trace lights one more marker,
// M accepted traces solve the board, and any other trace is shown as failed for a moment and
// the board starts over. The buttons are armed only once the clue gates are set.
#include <array>

#include "levels/kinds/puzzles/puzzle_of.h"

namespace escape::kinds {

struct LineTraceRow {
  PuzzlePlace place;
  std::string prefix;  // names the working fields (<prefix>_OrderCount, ...) and the handlers
  int buttons = 0;     // c1..c<buttons>
  int markers = 0;     // m1..m<markers>: frame 1 empty, 2 accepted, 3 failed; as many traces solve
  std::vector<std::array<int, 3>> traces;  // the accepted traces, by Pid in tapping order
  int playOnFromFrame = 0;                 // the frame the step clip plays on from at the solve
};

class LineTrace : public PuzzleOf<LineTraceRow> {
 public:
  using PuzzleOf::PuzzleOf;
  void enter(LevelEngine& level, rt::ClipRef stepClip) override;
  std::optional<Value> field(const std::string& name) const override;

 private:
  void setUp(LevelEngine& level);
  void tapped(LevelEngine& level, rt::ClipRef button);
  bool accepted() const;
  void acceptTrace(LevelEngine& level);
  void failTrace(LevelEngine& level);
  void showMarkers(int upTo, int frame);
  void clearTrace();

  int count_ = 0;                       // accepted traces of this attempt
  std::array<rt::ClipRef, 3> picks_{};  // the buttons of the trace being tapped
  rt::ClipRef last_;                    // the button tapped last
};

}  // namespace escape::kinds
