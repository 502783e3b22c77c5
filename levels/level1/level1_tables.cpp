// Level 1's constant tables: five rooms in a corridor, 41 items, 62 step flags, seven close-up
// windows.
#include "levels/level1/level1.h"

namespace escape {

namespace {
using R = std::vector<FlagRef>;
}

const LevelTables& Level1::kTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.number = 1;
    l.items = 41;
    l.pieces = std::vector<int>(42, 1);
    l.steps = 62;
    l.rooms = {
        // Room 1: m1 to m8, item 28 lies in the room picture.
        {8, 8, {28}, {}, {0, 1, 0, 0}, {"", "a2", "", ""},
         {{}, R{take(31)}, R{take(11)}, R{take(30)}, R{take(2)}, R{take(14)}, R{take(19)}, R{take(21)}, R{take(39)}}},
        // Room 2: m9 is an in-room object (the room drop); m7 starts locked.
        {9, 8, {}, {7}, {1, 1, 0, 0}, {"a1", "a3", "", ""},
         {{}, R{take(20)}, R{take(29)}, R{take(37)}, R{take(10)}, R{take(1)}, R{take(24)}, R{take(26), take(27)},
          R{take(9)}, R{step(29)}}},
        // Room 3: m1 starts locked.
        {10, 10, {}, {1}, {1, 1, 0, 0}, {"a2", "a4", "", ""},
         {{}, R{step(45)}, R{step(14)}, R{take(34)}, R{step(28)}, R{take(3)}, R{take(35)}, R{take(23)}, R{take(16)},
          R{take(36)}, R{step(41)}}},
        // Room 4: m9 is the exit door.
        {9, 8, {}, {}, {1, 1, 0, 0}, {"a3", "a5", "", ""},
         {{}, R{take(4)}, R{step(54)}, R{step(59)}, R{take(13)}, R{take(41)}, R{take(22)}, R{take(25)}, R{take(33)},
          R{step(61)}}},
        {9, 9, {}, {}, {1, 0, 0, 0}, {"a4", "", "", ""},
         {{}, R{step(50)}, R{take(38)}, R{take(5), take(6)}, R{take(15)}, R{step(40)}, R{take(32)}, R{step(18)},
          R{take(40)}, R{step(62)}}},
    };
    l.windowItems = {5, 6, 11, 14, 15, 36, 40};
    l.windowContents = {{itemEntry(7)}, {itemEntry(8)}, {itemEntry(12), itemEntry(17)}, {neverEntry()},
                        {itemEntry(18)}, {neverEntry()}, {neverEntry()}};
    return l;
  }();
  return t;
}

}  // namespace escape
