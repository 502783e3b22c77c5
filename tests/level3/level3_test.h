#pragma once
// Level 3 played headless from a new game in room 1, with the pieces of its two-piece item 16
// seeded as well as flags and items.
#include <initializer_list>

#include "tests/game/level_fixture.h"

namespace escape::testing {

class Level3Test : public LevelTest<3> {
 protected:
  // Item 16 in the panel with these pieces taken and `count` of them not yet used.
  void holdPieces(std::initializer_list<int> taken, int count) {
    for (int p : taken) level()->OBJECTTAKE_ARR[16][p] = 1;
    level()->panelItem(16).setValue("count", count);
    give({16});
  }
};

}  // namespace escape::testing
