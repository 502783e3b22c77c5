#pragma once
// Level 3's puzzles: four digit-wheel locks, two tile swaps without a clue gate, the five-key
// click order and the sequence panel (the click order with progress lamps).
#include <memory>
#include <vector>

#include "levels/kinds/puzzle.h"

namespace escape {

// One object per puzzle, made for each level object (their working state is per object).
std::vector<std::unique_ptr<Puzzle>> makeLevel3Puzzles();

}  // namespace escape
