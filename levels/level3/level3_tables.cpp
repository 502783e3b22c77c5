// Level 3's constant tables: four rooms in a corridor, 35 items (item 16 in two pieces), 55 step
// flags, eight close-up windows and the double use of item 16 with its use flags.
#include "levels/level3/level3.h"

namespace escape {

const LevelTables& Level3::kTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.number = 3;
    l.items = 35;
    l.pieces = std::vector<int>(36, 1);
    l.pieces[16] = 2;
    l.steps = 55;
    l.rooms = {
        RoomTable{.hotspots = 6, .zoomable = 6,
                  .completion = byHotspot({{take(8), take(9)}, {take(35)}, {take(22)}, {take(24)}, {take(10), take(11)},
                                           {take(1)}})}
            .leading({.right = "a2"}),
        // Room 2: item 29 lies in the room picture.
        RoomTable{.hotspots = 6, .zoomable = 6, .looseItems = {29},
                  .completion = byHotspot({{step(52)}, {take(27)}, {take(12)}, {take(21)}, {take(32)}, {step(2)}})}
            .leading({.left = "a1", .right = "a3"}),
        RoomTable{.hotspots = 7, .zoomable = 7,
                  .completion = byHotspot({{take(19)}, {step(39)}, {take(2), take(3)}, {take(6)}, {take(13)},
                                           {take(33)}, {take(28)}})}
            .leading({.left = "a2", .right = "a4"}),
        // Room 4: m5 starts locked.
        RoomTable{.hotspots = 10, .zoomable = 10, .locked = {5},
                  .completion = byHotspot({{take(5)}, {step(10)}, {take(7)}, {take(4)}, {step(14)}, {take(25)},
                                           {take(20)}, {take(17)}, {take(34)}, {take(26)}})}
            .leading({.left = "a3"}),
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
