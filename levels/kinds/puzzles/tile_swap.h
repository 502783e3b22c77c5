#pragma once
// Tile swap: tiles m1..m<T> on the puzzle label, each showing a face (its frame). The player
// picks a first tile (it glows) and a second: a partner of the first glows too, and both slide
// to each other's place with input locked; once both slides have ended, each is back home with
// the other's face and the goal is tested. Any other second pick drops the first pick a moment
// later. When every tile shows its goal face (with the clue gates set) the step clip plays on
// into its animation label at once.
#include "levels/kinds/puzzles/puzzle_of.h"

namespace escape::kinds {

struct TileSwapRow {
  PuzzlePlace place;
  std::string prefix;                      // names the working fields and handlers (<prefix>_temp, ...)
  NamedTable<int> startFaces;              // entry k: the face dealt to tile k; one entry a tile
  NamedTable<std::vector<int>> partners;   // entry k: the tiles that may be picked second after tile k
  NamedTable<int> goalFaces;               // entry k: the face tile k must show
  bool checkSetsSolveFlag = false;         // whether the goal test itself sets the solve flag
  std::string animationLabel;              // where the step clip plays on from at the solve
};

class TileSwap : public PuzzleOf<TileSwapRow> {
 public:
  using PuzzleOf::PuzzleOf;
  void enter(LevelEngine& level, rt::ClipRef stepClip) override;
  std::optional<Value> field(const std::string& name) const override;

 private:
  int tiles() const { return row_.startFaces.table.size(); }
  rt::ClipRef tile(int k) const { return numbered(step_, "m", k); }
  std::string handler() const { return row_.prefix + "_fun1"; }
  void tapped(LevelEngine& level, rt::ClipRef tile);
  bool isPartner(const rt::ClipRef& first, const rt::ClipRef& second) const;
  void startSwap(LevelEngine& level);
  void dropFirstPick(LevelEngine& level);
  void slideEnded(LevelEngine& level);
  void check(LevelEngine& level);

  rt::ClipRef first_, second_, tapped_;
  int glowCount_ = 0;     // pick stage: 1 after a first pick, 2 after a second
  int correctCount_ = 0;  // slides of the running swap that have ended
};

}  // namespace escape::kinds
