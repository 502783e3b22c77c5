#pragma once
// What the puzzle kinds share: the place of an instance (room, hotspot, solve flag, clue gates),
// its constant tables under the names the game gives them, and the arming of its controls.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/level_engine.h"
#include "engine/table.h"
#include "levels/kinds/puzzle.h"

namespace escape::kinds {

// A constant table of a level with its name, for the headless player's `level NAME`.
template <class T>
struct NamedTable {
  std::string name;
  Table<T> table;
};

// Where an instance sits and the step flags it reads.
struct PuzzlePlace {
  int room = 0;
  int hotspot = 0;
  int solveFlag = 0;
  // Every one must be set for an answer to count; none for a puzzle without a clue gate.
  std::vector<int> gates;
};

bool allSet(const LevelEngine& level, const std::vector<int>& flags);
// A control that answers a tap: the hand cursor and the listener (adding it twice has no effect).
void arm(rt::ClipRef control, rt::Listener listener);
void disarm(rt::ClipRef control, const std::string& listener);
// The child <prefix><k> of a clip (c1, m2, ...).
rt::ClipRef numbered(const rt::ClipRef& parent, const char* prefix, int k);
Value tableValue(const Table<int>& table);
Value tableValue(const Table<std::vector<int>>& table);
Value clipValue(const rt::ClipRef& clip);  // its path, or null
// The working field <prefix><suffix> among `fields` (suffix, value), if `name` is one of them.
std::optional<Value> prefixedField(const std::string& name, const std::string& prefix,
                                   std::initializer_list<std::pair<const char*, Value>> fields);

// The base of a kind: one instance row, and the step clip of the puzzle label's current entry.
template <class Row>
class PuzzleOf : public Puzzle {
 public:
  explicit PuzzleOf(Row row) : row_(std::move(row)) {}
  int room() const override { return row_.place.room; }
  int hotspot() const override { return row_.place.hotspot; }
  int solveFlag() const override { return row_.place.solveFlag; }
  std::vector<int> gates() const override { return row_.place.gates; }

 protected:
  // The start of every entry: a new attempt on the step clip, which stands on its puzzle label.
  void begin(rt::ClipRef stepClip) {
    step_ = stepClip;
    puzzleLabel_ = stepClip.label();
    ++attempt_;
  }
  bool gatesSet(const LevelEngine& level) const { return allSet(level, row_.place.gates); }
  // Whether the puzzle's controls are still on screen: a delay or a slide may end after the
  // player has left the puzzle label or the zoom view.
  bool boardShown() const { return step_.alive() && step_.label() == puzzleLabel_; }

  Row row_;
  rt::ClipRef step_;
  // Entries so far: a delay started in one attempt does not act on a later one.
  int attempt_ = 0;

 private:
  std::string puzzleLabel_;
};

}  // namespace escape::kinds
