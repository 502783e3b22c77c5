#include "levels/level1/level1_puzzles.h"

namespace escape {

// The puzzle rows come with the puzzle kinds.
std::vector<std::unique_ptr<Puzzle>> makeLevel1Puzzles() { return {}; }

}  // namespace escape
