#pragma once
// Level 2's puzzles: seven digit-wheel locks, the tile rotation and two click orders, one of
// them with lit buttons.
#include <memory>
#include <vector>

#include "levels/kinds/puzzle.h"

namespace escape {

// One object per puzzle, made for each level object (their working state is per object).
std::vector<std::unique_ptr<Puzzle>> makeLevel2Puzzles();

}  // namespace escape
