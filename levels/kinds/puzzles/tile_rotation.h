#pragma once
// Tile rotation: tiles m1..m<T> and rotate buttons r1..r<B> in the child `puz` of the step
// clip on its puzzle label; a tile's face is its frame. Each rotate button moves a cycle of
// three tiles: a tap slides them together, each to the place of the next tile of the cycle,
// with input locked, and when the slides are over each tile stands at home again with the face
// of the tile that slid onto its place. The goal faces are tested after every rotation; when
// every tile shows its goal face (and the clue gates are set) the buttons go dead and the step
// clip plays on into its animation label. No tap is wrong.
#include <array>

#include "levels/kinds/puzzles/puzzle_of.h"

namespace escape::kinds {

// What one rotate button does; entry i of each table is about the i-th tile it moves.
struct Rotation {
  NamedTable<int> moving;   // the tile that moves
  NamedTable<int> sources;  // the tile whose face it takes
  NamedTable<int> targets;  // the tile to whose place it slides
};

struct TileRotationRow {
  PuzzlePlace place;
  std::string prefix;           // names the handlers and the working field <prefix>_mclip
  NamedTable<int> startFaces;   // entry k: the face dealt to tile k; one entry a tile
  std::vector<Rotation> buttons;  // button r<k> at k - 1
  Table<int> goalFaces;         // entry k: the face tile k must show
  std::string animationLabel;   // where the step clip plays on from at the solve
};

class TileRotation : public PuzzleOf<TileRotationRow> {
 public:
  using PuzzleOf::PuzzleOf;
  void enter(LevelEngine& level, rt::ClipRef stepClip) override;
  std::optional<Value> field(const std::string& name) const override;

  static constexpr double kSlideSeconds = 0.5;
  static constexpr double kSnapBackMs = 500;

 private:
  int tiles() const { return row_.startFaces.table.size(); }
  rt::ClipRef board() const { return step_.child("puz"); }
  rt::ClipRef tile(int k) const { return numbered(board(), "m", k); }
  rt::ClipRef button(int k) const { return numbered(board(), "r", k); }
  std::string handler() const { return row_.prefix + "fun2"; }
  void rotate(LevelEngine& level, rt::ClipRef button);
  void slideEnded(LevelEngine& level);
  void snapBack(LevelEngine& level);
  void check(LevelEngine& level);

  rt::ClipRef lastButton_;                 // <prefix>_mclip
  std::array<rt::ClipRef, 3> moving_{};    // the tiles of the running rotation
  bool rotating_ = false;                  // from a rotate tap to its snap-back
  int slidesRunning_ = 0;                  // slides of the running rotation not yet ended
  bool snapBackDue_ = false;               // its delay has ended while a slide was still running
};

}  // namespace escape::kinds
