#pragma once
// Level 1's puzzles: four digit-wheel locks, the line trace, four click orders and the tile swap.
#include <memory>
#include <vector>

#include "levels/kinds/puzzle.h"

namespace escape {

// One object per puzzle, made for each level object (their working state is per object).
std::vector<std::unique_ptr<Puzzle>> makeLevel1Puzzles();

}  // namespace escape
