#pragma once
// Level 2 played headless from a new game in room 1.
#include "tests/game/level_fixture.h"

namespace escape::testing {

using Level2Test = LevelTest<2>;

}  // namespace escape::testing
