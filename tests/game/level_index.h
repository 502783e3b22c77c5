#pragma once
// A level's rows, tables and exit door read back as the facts of its indexes: where each item is
// offered and used, which place sets each step flag, which script lifts each lock and where each
// puzzle sits. A level's index test writes its indexes out as the level is planned and compares
// them with these facts.
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/level_tables.h"
#include "levels/kinds/puzzle.h"
#include "levels/kinds/row_level.h"

namespace escape::testing {

// A place in a level: hotspot m<i> of room j (its rest state and steps), the room view of that
// hotspot, close-up window k, or room j's picture itself.
struct Place {
  enum Kind { Hotspot, RoomView, Window, Picture } kind;
  int a = 0, b = 0;
  auto operator<=>(const Place&) const = default;
};
inline Place R(int j, int i) { return {Place::Hotspot, j, i}; }
inline Place RoomView(int j, int i) { return {Place::RoomView, j, i}; }
inline Place W(int k) { return {Place::Window, k, 0}; }
inline Place Picture(int j) { return {Place::Picture, j, 0}; }
std::ostream& operator<<(std::ostream& out, const Place& p);

// What a place does with an item or to a flag: a step of its kind (a double use also sets the
// level's use flags), opening a close-up window, or a once-flag of a script around the steps.
enum class How {
  Drop,
  Reuse,
  RoomDrop,
  Tap,
  Solve,
  DoubleUse,
  UseFlag,
  Opens,
  ClueView,
  OnceUnlock,
  OnceRetire,
  OnceAutoExit,
  Door
};

struct Act {
  Place where;
  How how;
  int flag = 0;  // the step flag that a use sets (0 for opening a window, and in a flag's setters)
  auto operator<=>(const Act&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Act& a);

// "[x] [y] ...", for a failure's message.
template <class T>
std::string list(const std::set<T>& s) {
  std::ostringstream out;
  for (const T& x : s) out << "[" << x << "] ";
  return out.str();
}

struct LevelIndex {
  LevelIndex(const kinds::LevelRows& rows, const LevelTables& tables);

  std::map<int, std::set<Place>> offered;  // by item
  std::map<int, std::set<Act>> used;       // by item
  std::map<int, std::set<Act>> setters;    // by step flag
  // By locked hotspot: the scripts that lift it, a room view or a rest state (the hotspot).
  std::map<Place, std::set<Place>> unlocks;
  std::set<Place> locked;

 private:
  void clip(Place at, const kinds::StepClipRow& c, const LevelTables& tables);
  void hotspot(int room, const kinds::HotspotRow& row, const LevelTables& tables);
  void unlock(Place by, Place setter, const kinds::Unlock& u, int room);
};

// A line of a level's item index: where the item is offered, and its uses with the flag each sets.
struct ItemLine {
  int item;
  std::set<Place> offered;
  std::set<Act> used;
};

// The facts against the item index, which lists each of the level's `items` once, and against
// the flag index, which names the one setter of each step flag 1 to `steps` that it lists; a
// flag that it does not list is set by nothing.
void expectItemIndex(const LevelIndex& index, const std::vector<ItemLine>& lines, int items);
void expectFlagIndex(const LevelIndex& index, const std::map<int, Act>& flags, int steps);

// Each puzzle step of the rows' hotspots with its solve flag, and each puzzle at its hotspot
// with its solve flag.
std::set<std::pair<Place, int>> puzzleSteps(const kinds::LevelRows& rows);
std::set<std::pair<Place, int>> puzzleSites(const std::vector<std::unique_ptr<Puzzle>>& puzzles);

}  // namespace escape::testing
