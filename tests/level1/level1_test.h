#pragma once
// Level 1 played headless from a new game in room 1.
#include "tests/game/level_fixture.h"

namespace escape::testing {

using Level1Test = LevelTest<1>;

}  // namespace escape::testing
