// Level 1's constant tables: five rooms in a corridor, 41 items, 62 step flags, seven close-up
// windows.
#include "levels/level1/level1.h"

namespace escape {

const LevelTables& Level1::kTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.number = 1;
    l.items = 41;
    l.pieces = std::vector<int>(42, 1);
    l.steps = 62;
    l.rooms = {
        // Room 1: m1 to m8, item 28 lies in the room picture.
        RoomTable{.hotspots = 8, .zoomable = 8, .looseItems = {28},
                  .completion = byHotspot({{take(31)}, {take(11)}, {take(30)}, {take(2)}, {take(14)}, {take(19)},
                                           {take(21)}, {take(39)}})}
            .leading({.right = "a2"}),
        // Room 2: m9 is an in-room object (the room drop); m7 starts locked.
        RoomTable{.hotspots = 9, .zoomable = 8, .locked = {7},
                  .completion = byHotspot({{take(20)}, {take(29)}, {take(37)}, {take(10)}, {take(1)}, {take(24)},
                                           {take(26), take(27)}, {take(9)}, {step(29)}})}
            .leading({.left = "a1", .right = "a3"}),
        // Room 3: m1 starts locked.
        RoomTable{.hotspots = 10, .zoomable = 10, .locked = {1},
                  .completion = byHotspot({{step(45)}, {step(14)}, {take(34)}, {step(28)}, {take(3)}, {take(35)},
                                           {take(23)}, {take(16)}, {take(36)}, {step(41)}})}
            .leading({.left = "a2", .right = "a4"}),
        // Room 4: m9 is the exit door.
        RoomTable{.hotspots = 9, .zoomable = 8,
                  .completion = byHotspot({{take(4)}, {step(54)}, {step(59)}, {take(13)}, {take(41)}, {take(22)},
                                           {take(25)}, {take(33)}, {step(61)}})}
            .leading({.left = "a3", .right = "a5"}),
        RoomTable{.hotspots = 9, .zoomable = 9,
                  .completion = byHotspot({{step(50)}, {take(38)}, {take(5), take(6)}, {take(15)}, {step(40)},
                                           {take(32)}, {step(18)}, {take(40)}, {step(62)}})}
            .leading({.left = "a4"}),
    };
    l.windowItems = {5, 6, 11, 14, 15, 36, 40};
    l.windowContents = {{itemEntry(7)}, {itemEntry(8)}, {itemEntry(12), itemEntry(17)}, {neverEntry()},
                        {itemEntry(18)}, {neverEntry()}, {neverEntry()}};
    return l;
  }();
  return t;
}

}  // namespace escape
