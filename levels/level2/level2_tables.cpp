// Level 2's constant tables: four rooms in a corridor, 37 items, 69 step flags, five close-up
// windows.
#include "levels/level2/level2.h"

namespace escape {

const LevelTables& Level2::kTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.number = 2;
    l.items = 37;
    l.pieces = std::vector<int>(38, 1);
    l.steps = 69;
    l.rooms = {
        // Room 1: m1 to m15, items 33 and 35 lie in the room picture.
        RoomTable{.hotspots = 15, .zoomable = 15, .looseItems = {33, 35},
                  .completion = byHotspot({{take(30)}, {take(9)}, {take(34)}, {take(8), take(14)}, {take(27)},
                                           {take(25)}, {take(28)}, {step(41)}, {step(23)}, {take(12)}, {step(2)},
                                           {step(34)}, {take(11)}, {take(20)}, {take(10)}})}
            .leading({.right = "a2"}),
        // Room 2: m14 is the exit door; m11 and m12 start locked.
        RoomTable{.hotspots = 14, .zoomable = 13, .locked = {11, 12},
                  .completion = byHotspot({{take(15)}, {take(24)}, {take(17)}, {take(21)}, {take(7)}, {take(5)},
                                           {step(8)}, {take(29)}, {step(46)}, {step(43)}, {step(49)}, {step(54)},
                                           {step(65)}, {step(67)}})}
            .leading({.left = "a1", .right = "a3"}),
        RoomTable{.hotspots = 4, .zoomable = 4,
                  .completion = byHotspot({{take(22)}, {take(16)}, {take(23)}, {take(2)}})}
            .leading({.left = "a2", .right = "a4"}),
        // Room 4: m6 and m7 are in-room objects, item 19 lies in the room picture; m5 starts locked.
        RoomTable{.hotspots = 7, .zoomable = 5, .looseItems = {19}, .locked = {5},
                  .completion = byHotspot({{take(31), take(32)}, {take(36), take(37)}, {take(1)}, {take(26)},
                                           {step(15)}, {take(3), take(4)}, {step(12)}})}
            .leading({.left = "a3"}),
    };
    l.windowItems = {12, 3, 15, 34, 37};
    l.windowContents = {{itemEntry(13)}, {itemEntry(18)}, {neverEntry()}, {neverEntry()}, {neverEntry()}};
    return l;
  }();
  return t;
}

}  // namespace escape
