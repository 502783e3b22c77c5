// Level 2's constant tables: four rooms in a corridor, 37 items, 69 step flags, five close-up
// windows.
#include "levels/level2/level2.h"

namespace escape {

namespace {
using R = std::vector<FlagRef>;
}

const LevelTables& Level2::kTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.number = 2;
    l.items = 37;
    l.pieces = std::vector<int>(38, 1);
    l.steps = 69;
    l.rooms = {
        // Room 1: m1 to m15, items 33 and 35 lie in the room picture.
        {15, 15, {33, 35}, {}, {0, 1, 0, 0}, {"", "a2", "", ""},
         {{}, R{take(30)}, R{take(9)}, R{take(34)}, R{take(8), take(14)}, R{take(27)}, R{take(25)}, R{take(28)},
          R{step(41)}, R{step(23)}, R{take(12)}, R{step(2)}, R{step(34)}, R{take(11)}, R{take(20)}, R{take(10)}}},
        // Room 2: m14 is the exit door; m11 and m12 start locked.
        {14, 13, {}, {11, 12}, {1, 1, 0, 0}, {"a1", "a3", "", ""},
         {{}, R{take(15)}, R{take(24)}, R{take(17)}, R{take(21)}, R{take(7)}, R{take(5)}, R{step(8)}, R{take(29)},
          R{step(46)}, R{step(43)}, R{step(49)}, R{step(54)}, R{step(65)}, R{step(67)}}},
        {4, 4, {}, {}, {1, 1, 0, 0}, {"a2", "a4", "", ""}, {{}, R{take(22)}, R{take(16)}, R{take(23)}, R{take(2)}}},
        // Room 4: m6 and m7 are in-room objects, item 19 lies in the room picture; m5 starts locked.
        {7, 5, {19}, {5}, {1, 0, 0, 0}, {"a3", "", "", ""},
         {{}, R{take(31), take(32)}, R{take(36), take(37)}, R{take(1)}, R{take(26)}, R{step(15)}, R{take(3), take(4)},
          R{step(12)}}},
    };
    l.windowItems = {12, 3, 15, 34, 37};
    l.windowContents = {{itemEntry(13)}, {itemEntry(18)}, {neverEntry()}, {neverEntry()}, {neverEntry()}};
    return l;
  }();
  return t;
}

}  // namespace escape
