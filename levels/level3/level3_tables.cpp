// Level 3's constant tables: four rooms in a corridor, 35 items (item 16 in two pieces), 55 step
// flags, eight close-up windows and the double use of item 16 with its use flags.
#include "levels/level3/level3.h"

namespace escape {

namespace {
using R = std::vector<FlagRef>;
}

const LevelTables& Level3::kTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.number = 3;
    l.items = 35;
    l.pieces = std::vector<int>(36, 1);
    l.pieces[16] = 2;
    l.steps = 55;
    l.rooms = {
        {6, 6, {}, {}, {0, 1, 0, 0}, {"", "a2", "", ""},
         {{}, R{take(8), take(9)}, R{take(35)}, R{take(22)}, R{take(24)}, R{take(10), take(11)}, R{take(1)}}},
        // Room 2: item 29 lies in the room picture.
        {6, 6, {29}, {}, {1, 1, 0, 0}, {"a1", "a3", "", ""},
         {{}, R{step(52)}, R{take(27)}, R{take(12)}, R{take(21)}, R{take(32)}, R{step(2)}}},
        {7, 7, {}, {}, {1, 1, 0, 0}, {"a2", "a4", "", ""},
         {{}, R{take(19)}, R{step(39)}, R{take(2), take(3)}, R{take(6)}, R{take(13)}, R{take(33)}, R{take(28)}}},
        // Room 4: m5 starts locked.
        {10, 10, {}, {5}, {1, 0, 0, 0}, {"a3", "", "", ""},
         {{}, R{take(5)}, R{step(10)}, R{take(7)}, R{take(4)}, R{step(14)}, R{take(25)}, R{take(20)}, R{take(17)},
          R{take(34)}, R{take(26)}}},
    };
    l.windowItems = {10, 12, 11, 22, 24, 29, 26, 28};
    l.windowContents = {{itemEntry(14)}, {itemEntry(15)}, {pieceEntry(16, 2)}, {neverEntry()},
                        {itemEntry(18)}, {itemEntry(30)}, {itemEntry(31)}, {neverEntry()}};
    l.doubleUseFlags = {49, 50};
    return l;
  }();
  return t;
}

}  // namespace escape
