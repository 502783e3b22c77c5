// Level 3, rooms 1 and 2: the rows of their hotspots. Room 1's tile board takes an item before
// its tiles show; room 2 m1 takes the exit key, closes its own zoom view and then shows the exit
// door in its room view.
#include "levels/level3/level3_rows.h"

namespace escape::level3 {

using namespace kinds;

const RoomRows kRoom1 = {{
    hotspot(1, {drop(7, 9)}, {8, 9}),
    hotspot(2, {drop(34, 48)}, {35}),  // item 35 is the exit key
    // Tile swap without a clue gate, behind the drop of item 21.
    hotspot(3, {drop(21, 33).behind(Opener::Inner), puzzle(32, Opener::None)}, {22}),
    pickUpSpot(4, {24}),
    hotspot(5, {puzzle(14, Opener::Inner)}, {10, 11}),  // digit wheels 9, 4, 7, 10; clue gate 13
    pickUpSpot(6, {1}),
}, {}};

const RoomRows kRoom2 = {{
    // The exit key: input stays locked from its drop to the auto exit, whose once-flag opens
    // the door.
    hotspot(1, {drop(35, 52)}).autoExit(53, false),
    hotspot(2, {tapStep(40)}, {27}),
    pickUpSpot(3, {12}),
    hotspot(4, {drop(20, 31)}, {21}),
    hotspot(5, {puzzle(45, Opener::Plain)}, {32}),  // click order 1, 3, 5; clue gate 44
    hotspot(6, {drop(1, 1)}),                        // clue gate of room 3 m3; open until m3 is solved
}, {}};

const ExitDoor kExitDoor{.room = 2, .hotspot = 1, .startFlag = 53, .doneFlag = 54};

}  // namespace escape::level3
